#pragma once

#include <string>

namespace tindrel {

/// Names a sound: "shoot" is the asset sounds/shoot.ogg. It is cheap to copy and needs no sound device. A missing or
/// broken file is logged by name, once, and plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    std::string AssetName() const { return "sounds/" + _name + ".ogg"; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Seconds at pitch 1; 0 when there is nothing to play.
    float Length() const;

private:
    std::string _name;
};

}  // namespace tindrel
