#include "engine/audio/ogg_stream.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/assets.h"

namespace tindrel {

std::unique_ptr<OggStream> OggStream::Open(const AudioClip& clip) {
    auto bytes = Assets::Read(clip.AssetName());
    if (!bytes) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream(std::move(*bytes)));
    if (stream->_seconds > 0) return stream;
    Assets::Report(clip.AssetName(), "cannot be decoded as Ogg Vorbis");
    return nullptr;
}

OggStream::OggStream(std::string bytes)
    : _bytes(std::move(bytes)),
      _decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_bytes.data()),
                                      static_cast<int>(_bytes.size()), nullptr, nullptr)) {
    if (!_decoder) return;
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder);
    _channels = std::min(info.channels, 2);
    _sampleRate = static_cast<int>(info.sample_rate);
    _seconds = stb_vorbis_stream_length_in_seconds(_decoder);
}

OggStream::~OggStream() {
    stb_vorbis_close(_decoder);
}

std::span<std::int16_t> OggStream::Read(std::span<std::int16_t> samples) {
    const std::size_t frames =
        stb_vorbis_get_samples_short_interleaved(_decoder, _channels, samples.data(), static_cast<int>(samples.size()));
    return samples.first(frames * _channels);
}

void OggStream::Rewind() {
    stb_vorbis_seek_start(_decoder);
}

}  // namespace tindrel
