#pragma once

/// Between our bitmaps and SDL's surfaces.

#include <memory>

#include <SDL_surface.h>

#include "engine/render/bitmap.h"

namespace tindrel {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Shares the bitmap's pixels, which are only to be read.
inline Surface AsSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Empty for no surface.
inline Bitmap ToBitmap(const Surface& surface) {
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

}  // namespace tindrel
