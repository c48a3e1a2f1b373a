/*
 * Tracks by its own clock how long each voice has left, since the device reports nothing back.
 * Changes first go through CatchUp, which charges the real time passed at the old settings and
 * drops voices that have ended. Only then is the new setting stored and sent on by AdjustVoices.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace tindrel {
namespace {

constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

void AudioSource::SetVolume(float volume) {
    CatchUp();
    _volume = Clamp01(volume);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    // Time already passed must be charged at the old pitch. With 10 seconds left, 4 seconds at
    // pitch 1 leave 6, which pitch 2 then plays in 3.
    CatchUp();
    _pitch = std::max(pitch, LOWEST_PITCH);
    AdjustVoices();
}

void AudioSource::Play() {
    CatchUp();
    // There is at most one such voice, as each `Play` removes the one before; one-shots sound on.
    const auto own = std::ranges::find(_voices, false, &Voice::oneShot);
    if (own != _voices.end()) {
        Audio::Get()._device.Stop(own->id);
        _voices.erase(own);
    }
    Start(Clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    CatchUp();
    Start(clip, std::max(volume, 0.0f), true);
}

void AudioSource::Stop() {
    CatchUp();
    for (const Voice& voice : _voices) Audio::Get()._device.Stop(voice.id);
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [this](const Voice& voice) { return !voice.paused && SecondsLeft(voice) > 0; });
}

void AudioSource::Start(const AudioClip& clip, float volume, bool oneShot) {
    if (!IsActiveAndEnabled() || clip.Length() <= 0) return;
    Audio& audio = Audio::Get();
    // The full length counts from `_caughtUpAt`, so callers must catch up just before.
    _voices.push_back({++audio._lastVoice, volume, clip.Length(), oneShot, Loop && !oneShot});
    audio._device.Start(_voices.back().id, clip, SettingsOf(_voices.back()));
}

void AudioSource::SetPaused(bool paused) {
    // Charges the time up to a pause, and on resuming moves the clock forward so that the pause
    // itself is not charged.
    CatchUp();
    for (Voice& voice : _voices) voice.paused = paused;
    AdjustVoices();
}

double AudioSource::SecondsLeft(const Voice& voice) const {
    // A looping voice never counts down, so it stays listed until it is stopped or replaced.
    return voice.loop || voice.paused ? voice.secondsLeft : voice.secondsLeft - (Time::Real() - _caughtUpAt) * _pitch;
}

void AudioSource::CatchUp() {
    for (Voice& voice : _voices) voice.secondsLeft = SecondsLeft(voice);
    std::erase_if(_voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
    // Comes last, because SecondsLeft measures from the old value.
    _caughtUpAt = Time::Real();
}

void AudioSource::AdjustVoices() const {
    for (const Voice& voice : _voices) Audio::Get()._device.Adjust(voice.id, SettingsOf(voice));
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
    return {.volume = _volume * voice.volume, .pitch = _pitch, .loop = voice.loop, .paused = voice.paused};
}

}  // namespace tindrel
