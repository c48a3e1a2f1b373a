#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/math.h"

namespace tindrel {

/// Pixels in memory, in rows from the top.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent)
        : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, Pixel(0)) {}

    Pixel& At(int column, int row) { return pixels[static_cast<std::size_t>(row) * size.x + column]; }
    const Pixel& At(int column, int row) const { return pixels[static_cast<std::size_t>(row) * size.x + column]; }

    /// The first and the last column and row that hold a pixel which is not clear; none when every pixel is.
    struct Bounds {
        glm::ivec2 first;
        glm::ivec2 last;
    };
    std::optional<Bounds> InkBounds() const;

    /// False when the file could not be written whole, and then no part of it is left. A full disk is found too.
    bool SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

}  // namespace tindrel
