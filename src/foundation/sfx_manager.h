#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "foundation/configs.h"
#include "foundation/singleton.h"

namespace tindrel {

class AudioSource;

/// Plays the music and the effects and makes the short vibrations, as far as the player's settings allow. Shots have a
/// source of their own, where rapid fire is thinned out and rises in pitch. Volumes run from 0 to 1.
class SFXManager final : public Singleton<SFXManager>, public PerFrame {
public:
    struct Parts {
        std::vector<AudioClip> listSound;  ///< In the order of SOUND_INDEX.
        Ref<AudioSource> soundAudio;
        Ref<AudioSource> musicAudio;
        Ref<AudioSource> shooterAudio;
    };

    explicit SFXManager(Parts parts) : _parts(std::move(parts)) {}

    Event<> PauseSoundFX;
    Event<> UnPauseSoundFX;
    Event<> PlaySoundFX;
    Event<> StopSoundFX;

    void PlaySound(Configs::SOUND_INDEX soundIndex, float volume = 1);

    /// At most once a frame for each sound.
    void PlaySoundOnce(Configs::SOUND_INDEX soundIndex, float volume = 1);

    /// Only while no other effect plays.
    void PlaySoundLoop(Configs::SOUND_INDEX soundIndex, float volume = 1);

    /// After that many seconds of game time.
    void PlayDelayedSound(Configs::SOUND_INDEX soundIndex, float delay);
    void PlayAudioData(const AudioClip& clip, float volume = 1);
    void PlayShooterSound(float volume);
    void StopSFXAudio();

    /// The music is silent until this is called.
    void PlayMusic();

    /// Fades the music up, or down to a quarter.
    void PlayMusic(bool isPlaying);

    /// Brings the volumes into line with the settings.
    void CheckMusic();
    void MuteMusic(bool isCheck);
    void MuteSound(bool isCheck);
    void PauseAudio(bool isPause);
    void ReplayAudio();

    void Vibrate(VibrationType type);

    /// Milliseconds.
    void Vibrate(int intensity);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Silence when the list has none.
    AudioClip ClipOf(Configs::SOUND_INDEX soundIndex) const;

    float SinceLastShot() const;
    void UpdateShooterPitch(float sinceLastShot);
    void FollowTargetPitch();
    Routine TrackShooterSound();
    void StopTimedSounds();

    Parts _parts;
    int _activeShooterSounds = 0;
    double _lastShooterSoundTime = 0;
    float _currentPitch = 1;
    float _targetPitch = 1;
    std::map<Configs::SOUND_INDEX, double> _lastPlayTime;
};

}  // namespace tindrel
