#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

struct stb_vorbis;

namespace tindrel {

/// A clip's file, held as it is packed and decoded piece by piece into interleaved 16-bit samples.
class OggStream {
public:
    /// Null when the file cannot be used or is not a sound, which is logged once in a game.
    static std::unique_ptr<OggStream> Open(const AudioClip& clip);

    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    /// 1 or 2; more are mixed down.
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    float Seconds() const { return _seconds; }

    /// Returns the part of `samples` that it filled, which is empty at the end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    explicit OggStream(std::string bytes);

    std::string _bytes;
    stb_vorbis* _decoder;
    int _channels = 0;
    int _sampleRate = 0;
    float _seconds = 0;
};

}  // namespace tindrel
