#pragma once

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace tindrel {

/// Plays its own clip, and any number of one-shots over it, in real time. Volume, pitch, pausing and stopping act on
/// all of them, also while they sound. It is silent unless enabled.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClip clip = {}, bool loop = false) : Clip(std::move(clip)), Loop(loop) {}

    /// Both count from the next `Play`.
    AudioClip Clip;
    bool Loop;

    float Volume() const { return _volume; }

    /// Clamped to 0..1.
    void SetVolume(float volume);
    void SetPitch(float pitch);

    /// Its own clip, from the start.
    void Play();

    /// `volume` multiplies the source's.
    void PlayOneShot(const AudioClip& clip, float volume = 1);

    void Stop();

    /// Holds what is sounding now; what is played later sounds as usual.
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// Its clip or a one-shot is sounding.
    bool IsPlaying() const;

private:
    struct Voice {
        VoiceId id;
        float volume;
        double secondsLeft;  ///< Of the clip, as of `_caughtUpAt`.
        bool oneShot;
        bool loop;
        bool paused = false;
    };

    void OnDisable() override { Stop(); }

    void Start(const AudioClip& clip, float volume, bool oneShot);
    void SetPaused(bool paused);
    double SecondsLeft(const Voice& voice) const;
    void CatchUp();
    void AdjustVoices() const;
    VoiceSettings SettingsOf(const Voice& voice) const;

    std::vector<Voice> _voices;
    double _caughtUpAt = 0;
    float _volume = 1;
    float _pitch = 1;
};

/// The sound device of the running game.
class Audio : public Service<Audio> {
public:
    /// Null is silence.
    explicit Audio(AudioDevice* device) : _device(device ? *device : _silence) {}

    void Update() const { _device.Update(); }

private:
    friend class AudioSource;

    struct Silence final : AudioDevice {
        void Start(VoiceId, const AudioClip&, const VoiceSettings&) override {}
        void Adjust(VoiceId, const VoiceSettings&) override {}
        void Stop(VoiceId) override {}
    };

    Silence _silence;
    AudioDevice& _device;
    VoiceId _lastVoice = 0;
};

}  // namespace tindrel
