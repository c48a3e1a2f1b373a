#include "engine/audio/ogg_stream.h"

#include <algorithm>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/assets.h"

namespace tindrel {
namespace {

/// Whether the file is whole pages from its first byte to its last, and the last one closes the stream. The decoder
/// takes a file cut short for a shorter sound, and its length from the last page it finds.
bool EndsWhole(std::string_view file) {
    constexpr std::size_t HEADER = 27;  // Up to the count of the page's segments, which then follow.
    constexpr unsigned char LAST_PAGE = 0x04;
    bool isLast = false;
    std::size_t page = 0;
    while (page < file.size()) {
        const std::string_view rest = file.substr(page);
        if (rest.size() < HEADER || !rest.starts_with("OggS")) return false;
        const auto segments = static_cast<unsigned char>(rest[HEADER - 1]);
        if (rest.size() < HEADER + segments) return false;
        std::size_t size = HEADER + segments;
        for (const char segment : rest.substr(HEADER, segments)) size += static_cast<unsigned char>(segment);
        if (rest.size() < size) return false;
        isLast = (static_cast<unsigned char>(rest[5]) & LAST_PAGE) != 0;
        page += size;
    }
    return isLast;
}

}  // namespace

std::unique_ptr<OggStream> OggStream::Open(const AudioClip& clip) {
    auto bytes = Assets::Read(clip.AssetName());
    if (!bytes) return nullptr;
    const bool isWhole = EndsWhole(*bytes);
    std::unique_ptr<OggStream> stream(new OggStream(std::move(*bytes)));
    if (stream->_seconds <= 0) {
        Assets::Report(clip.AssetName(), "cannot be decoded as Ogg Vorbis");
    } else if (!isWhole) {
        Assets::Report(clip.AssetName(), "is cut short: its last page is not the end of its stream");
    } else {
        return stream;
    }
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
