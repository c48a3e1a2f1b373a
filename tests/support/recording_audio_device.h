#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace tindrel {

/// Notes every sound instead of playing it.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Sound {
        VoiceId voice;
        std::string clip;
        VoiceSettings settings;  ///< As last set.
        bool stopped = false;    ///< Cut off, as opposed to ending by itself.
    };

    std::vector<Sound> sounds;  ///< In the order they started.

    int Count(std::string_view clip) const { return static_cast<int>(std::ranges::count(sounds, clip, &Sound::clip)); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sound& sound : sounds) names.push_back(sound.clip);
        return names;
    }

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        sounds.push_back({voice, clip.Name(), settings});
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        if (Sound* sound = Find(voice)) sound->settings = settings;
    }
    void Stop(VoiceId voice) override {
        if (Sound* sound = Find(voice)) sound->stopped = true;
    }

private:
    /// The latest, since a restarted engine counts from the beginning again.
    Sound* Find(VoiceId voice) {
        const auto found = std::ranges::find(sounds.rbegin(), sounds.rend(), voice, &Sound::voice);
        return found == sounds.rend() ? nullptr : &*found;
    }
};

}  // namespace tindrel
