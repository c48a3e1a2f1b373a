/*
 * Plays effects, music and shots through three audio sources and checks the player's settings
 * before it starts a sound. Effects end in a one-shot on the shared effect source. Shots pass a
 * limit on overlap and on spacing, then push a target pitch up, which the pitch in use follows;
 * the frame update lets both sink back once firing pauses. Routines count the shots still
 * sounding, so stopping the routines must also reset that count.
 */
#include "foundation/sfx_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "foundation/shot_mood.h"
#include "foundation/user_data.h"
#include "foundation/vibration.h"

namespace tindrel {
namespace {

using Configs::SOUND_INDEX;

constexpr int MAX_SHOOTER_SOUNDS = 2;
constexpr float MIN_SHOOTER_SOUND_INTERVAL = 0.075f;
constexpr float RAPID_FIRE_THRESHOLD = 0.2f;
constexpr float MIN_PITCH = 0.9f;
constexpr float MAX_PITCH = 1.9f;
constexpr float PITCH_INCREASE_RATE = 0.08f;
constexpr float PITCH_DECAY_RATE = 2;
constexpr float PITCH_SMOOTH_SPEED = 8;

constexpr float DUCKED_MUSIC_VOLUME = 0.25f;
constexpr float MUSIC_FADE_SECONDS = 0.5f;

constexpr int LIGHTEST_MILLISECONDS = 15;
constexpr int LIGHT_MILLISECONDS = 30;
constexpr int MEDIUM_MILLISECONDS = 80;

int MillisecondsOf(VibrationType type) {
    if (type == VibrationType::Lightest) return LIGHTEST_MILLISECONDS;
    return type == VibrationType::Light ? LIGHT_MILLISECONDS : MEDIUM_MILLISECONDS;
}

}  // namespace

void SFXManager::PlaySound(SOUND_INDEX soundIndex, float volume) {
    PlayAudioData(ClipOf(soundIndex), volume);
}

void SFXManager::PlaySoundOnce(SOUND_INDEX soundIndex, float volume) {
    // Checked before the time is noted, so a request made with sound off does not use up this
    // frame's turn.
    if (!UserData::IsSound()) return;
    const auto last = _lastPlayTime.find(soundIndex);
    if (last != _lastPlayTime.end() && last->second == Time::Now()) return;
    _lastPlayTime[soundIndex] = Time::Now();
    PlaySound(soundIndex, volume);
}

void SFXManager::PlaySoundLoop(SOUND_INDEX soundIndex, float volume) {
    if (!_parts.soundAudio->IsPlaying()) PlaySound(soundIndex, volume);
}

void SFXManager::PlayDelayedSound(SOUND_INDEX soundIndex, float delay) {
    if (!UserData::IsSound()) return;
    After(Seconds(delay), [this, soundIndex] { _parts.soundAudio->PlayOneShot(ClipOf(soundIndex)); });
}

void SFXManager::PlayAudioData(const AudioClip& clip, float volume) {
    // An empty clip, which ClipOf gives for an index outside the list, ends here in silence.
    if (clip && UserData::IsSound()) _parts.soundAudio->PlayOneShot(clip, volume);
}

void SFXManager::PlayShooterSound(float volume) {
    if (!UserData::IsSound() || _activeShooterSounds >= MAX_SHOOTER_SOUNDS) return;
    const float sinceLastShot = SinceLastShot();
    // A refused shot leaves the last shot time alone, so the gap is measured from the last shot
    // that was heard. Steady fire therefore still gets through every 0.075 seconds or so.
    if (sinceLastShot < MIN_SHOOTER_SOUND_INTERVAL) return;

    UpdateShooterPitch(sinceLastShot);
    _parts.shooterAudio->SetPitch(_currentPitch);
    const bool isHigh = ShotMood::Get().IsHighShootSound();
    _parts.shooterAudio->PlayOneShot(ClipOf(isHigh ? SOUND_INDEX::HIGH_SHOOT : SOUND_INDEX::SHOOT), volume);
    Vibrate(VibrationType::Lightest);
    _lastShooterSoundTime = Time::Now();
    Run(TrackShooterSound());
}

void SFXManager::StopSFXAudio() {
    _parts.soundAudio->Stop();
}

void SFXManager::PlayMusic() {
    if (!UserData::IsMusic()) return;
    MuteMusic(false);
    _parts.musicAudio->Play();
}

void SFXManager::PlayMusic(bool isPlaying) {
    StopTimedSounds();
    AudioSource& music = *_parts.musicAudio;
    // Ends a fade still under way, which would otherwise pull the same volume towards another
    // goal.
    Tweens::Kill(&music);
    Tweens::Value<float>(
        music, [&music] { return music.Volume(); }, [&music](float volume) { music.SetVolume(volume); },
        isPlaying ? 1 : DUCKED_MUSIC_VOLUME, MUSIC_FADE_SECONDS);
}

void SFXManager::CheckMusic() {
    StopTimedSounds();
    MuteMusic(!UserData::IsMusic());
    MuteSound(!UserData::IsSound());
}

void SFXManager::MuteMusic(bool isCheck) {
    _parts.musicAudio->SetVolume(isCheck ? 0 : 1);
}

void SFXManager::MuteSound(bool isCheck) {
    _parts.soundAudio->SetVolume(isCheck ? 0 : 1);
}

void SFXManager::PauseAudio(bool isPause) {
    for (const Ref<AudioSource>& source : {_parts.soundAudio, _parts.musicAudio}) {
        isPause ? source->Pause() : source->UnPause();
    }
    (isPause ? PauseSoundFX : UnPauseSoundFX).Raise();
}

void SFXManager::ReplayAudio() {
    (UserData::IsSound() ? PlaySoundFX : StopSoundFX).Raise();
}

void SFXManager::Vibrate(VibrationType type) {
    Vibrate(MillisecondsOf(type));
}

void SFXManager::Vibrate(int intensity) {
    Vibration::TryVibrate(intensity);
}

void SFXManager::OnCreate() {
    Singleton::OnCreate();
    CheckMusic();
    // Must follow CheckMusic, which sets the music to full volume when the setting is on.
    MuteMusic(true);
}

void SFXManager::OnUpdate() {
    // During rapid fire the pitch moves only with the shots. After 0.2 seconds without one, the
    // target returns to 1 at 2 per second, so from 1.9 it needs 0.45 seconds. The source itself
    // gets the new pitch with the next shot.
    if (SinceLastShot() <= RAPID_FIRE_THRESHOLD) return;
    _targetPitch = MoveTowards(_targetPitch, 1, PITCH_DECAY_RATE * Time::Delta());
    FollowTargetPitch();
}

AudioClip SFXManager::ClipOf(SOUND_INDEX soundIndex) const {
    // The unsigned cast turns a negative index into a huge one, so the single comparison below
    // covers both ends.
    const auto index = static_cast<std::size_t>(soundIndex);
    return index < _parts.listSound.size() ? _parts.listSound[index] : AudioClip();
}

float SFXManager::SinceLastShot() const {
    return static_cast<float>(Time::Now() - _lastShooterSoundTime);
}

void SFXManager::UpdateShooterPitch(float sinceLastShot) {
    if (sinceLastShot < RAPID_FIRE_THRESHOLD) {
        // The shorter the gap, the bigger the rise: 0.1 seconds adds 0.04. The smallest gap let
        // through, 0.075, adds 0.05, so the climb from 1 to 1.9 takes about 18 such shots.
        const float rise = PITCH_INCREASE_RATE * (1 - sinceLastShot / RAPID_FIRE_THRESHOLD);
        _targetPitch = std::clamp(_targetPitch + rise, MIN_PITCH, MAX_PITCH);
    }
    FollowTargetPitch();
}

void SFXManager::FollowTargetPitch() {
    // Covers a share of the remaining distance, about 13% in a frame of 1/60 second, so jumps of
    // the target are smoothed.
    _currentPitch = Lerp(_currentPitch, _targetPitch, PITCH_SMOOTH_SPEED * Time::Delta());
}

Routine SFXManager::TrackShooterSound() {
    ++_activeShooterSounds;
    co_await Seconds(ClipOf(SOUND_INDEX::SHOOT).Length());
    --_activeShooterSounds;
}

void SFXManager::StopTimedSounds() {
    StopAllRoutines();
    // The routines that were counting shots will never count them down.
    _activeShooterSounds = 0;
}

}  // namespace tindrel
