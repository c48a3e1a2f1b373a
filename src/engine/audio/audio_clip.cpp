/*
 * Finds a clip's length by opening its file, and remembers it by name.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/ogg_stream.h"
#include "engine/core/per_run.h"

namespace tindrel {
namespace {

const PerRun<std::map<std::string, float>> LENGTHS;

}  // namespace

float AudioClip::Length() const {
    if (_name.empty()) return 0;
    const auto [entry, isNew] = LENGTHS->try_emplace(_name, 0);
    if (isNew) {
        // A failed opening leaves the 0 in place, so the file is not tried again.
        if (const auto stream = OggStream::Open(*this)) entry->second = stream->Seconds();
    }
    return entry->second;
}

}  // namespace tindrel
