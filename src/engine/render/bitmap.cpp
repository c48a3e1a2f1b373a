#include "engine/render/bitmap.h"

#include <fstream>
#include <string>

#include <SDL_image.h>

#include "engine/render/surface.h"

namespace tindrel {
namespace {

std::string& BytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

/// SDL_image says nothing of a write to a file that failed, so the picture is made in memory and written here.
std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    const Surface surface = AsSurface(bitmap);
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    if (!stream) return std::nullopt;

    std::string bytes;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(BytesOf(self).size()); };
    // It can only tell where it stands, which is at the end.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
        if (offset != 0 || whence != RW_SEEK_CUR) return static_cast<Sint64>(SDL_SetError("a picture is not sought"));
        return static_cast<Sint64>(BytesOf(self).size());
    };
    stream->read = [](SDL_RWops* /*self*/, void* /*into*/, std::size_t /*size*/, std::size_t /*count*/) {
        return std::size_t{0};
    };
    stream->write = [](SDL_RWops* self, const void* from, std::size_t size, std::size_t count) {
        BytesOf(self).append(static_cast<const char*>(from), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    const bool isMade = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    SDL_RWclose(stream);
    if (!isMade) return std::nullopt;
    return bytes;
}

/// A file that was begun and could not be finished is removed, unless it is not a regular file, such as a device.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!stream.is_open()) return false;
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (stream) return true;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) std::filesystem::remove(file, error);
    return false;
}

}  // namespace

std::optional<Bitmap::Bounds> Bitmap::InkBounds() const {
    Bounds bounds{size, glm::ivec2(-1)};
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            if (At(column, row).a == 0) continue;
            bounds.first = glm::min(bounds.first, {column, row});
            bounds.last = glm::max(bounds.last, {column, row});
        }
    }
    if (bounds.last.x < 0) return std::nullopt;
    return bounds;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::optional<std::string> bytes = EncodePng(*this);
    return bytes && WriteWhole(file, *bytes);
}

}  // namespace tindrel
