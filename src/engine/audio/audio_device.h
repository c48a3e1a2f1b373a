#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace tindrel {

/// One playing of a clip. Numbers are not used twice in a run.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Where sound goes. The engine only ever tells it things, so the game runs the same with any device or none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A voice that does not loop ends by itself.
    virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;

    /// Both ignore a voice that has ended. Whether a voice loops is settled when it starts.
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// While it is suspended every voice stands still, and the device takes no processor time.
    virtual void SetSuspended(bool /*isSuspended*/) {}

    /// Once a frame.
    virtual void Update() {}
};

/// The system's default output. Null, after one log line, when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace tindrel
