#pragma once

/// Keyframe clips. They name nodes by path, so one set of clips serves every instance of a template:
///
///     static const Clips CLIPS = ShareClips({
///         Clip("Hop").Position("body", {{0, 0}, {0.2f, {0, 0.1f, 0}, Ease::OUT_QUAD}, {0.4f, 0, Ease::IN_QUAD}}),
///         Clip("Breathe").Looping().Scale("body", {{0, 1}, {1, 1.05f}, {2, 1}}),
///     });
///     root.Add<Animator>(CLIPS);

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace tindrel {

/// A value at a time in seconds, and how it is approached from the key before. One number stands for all three axes.
struct Keyframe {
    Keyframe(float at, const Vec3& reached, Ease approach = Ease::IN_OUT_SINE)
        : time(at), value(reached), ease(approach) {}
    Keyframe(float at, float reached, Ease approach = Ease::IN_OUT_SINE) : Keyframe(at, Vec3(reached), approach) {}

    float time;
    Vec3 value;
    Ease ease;
};

/// One property of one node over time. It holds its first and last values beyond its keys.
struct Track {
    enum class Property { POSITION, ROTATION, SCALE, MORPH, ACTIVE };

    std::string path;
    Property property;
    std::vector<Keyframe> keys;  ///< By time; at least one.

    Vec3 ValueAt(float time) const;
};

/// Named tracks that play together. Paths lead from the animator's node, "" being that node; values are local.
class Clip {
public:
    using Keys = std::vector<Keyframe>;

    explicit Clip(std::string name) : _name(std::move(name)) {}

    Clip& Position(std::string path, Keys keys);

    /// Euler angles, blended as numbers: 0 to 720 is two turns.
    Clip& Rotation(std::string path, Keys keys);
    Clip& Scale(std::string path, Keys keys);

    /// The weight of the node's `Morph`.
    Clip& MorphWeight(std::string path, Keys keys);

    /// Switches the node on at a key of 1 and off at a key of 0.
    Clip& Active(std::string path, Keys keys);

    Clip& Looping();

    const std::string& Name() const { return _name; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    bool Loops() const { return _loops; }

    /// The time of its last key.
    float Length() const { return _length; }

private:
    Clip& Add(Track track);

    std::string _name;
    std::vector<Track> _tracks;
    float _length = 0;
    bool _loops = false;
};

using Clips = std::shared_ptr<const std::vector<Clip>>;

Clips ShareClips(std::vector<Clip> clips);

}  // namespace tindrel
