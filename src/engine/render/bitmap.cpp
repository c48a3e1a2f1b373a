#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/render/surface.h"

namespace tindrel {

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface = AsSurface(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace tindrel
