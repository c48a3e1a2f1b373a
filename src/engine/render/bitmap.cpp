#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/render/surface.h"

namespace tindrel {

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
    const Surface surface = AsSurface(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace tindrel
