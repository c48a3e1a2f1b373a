/*
 * Holds a colour as four floats, with arithmetic that works on each channel, alpha included, and
 * clamps nothing, so a sum can pass 1.
 */
#pragma once

#include <cstdint>

namespace tindrel {

/// A colour as it appears on screen, with straight alpha; each channel from 0 to 1.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Rgba operator+(const Rgba& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Rgba operator*(const Rgba& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too: WHITE * 0.5f is {0.5, 0.5, 0.5, 0.5}.
    constexpr Rgba operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Rgba&) const = default;
};

/// From 0xRRGGBB.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
    // For 0xFF8000 the shift by 8 leaves 0xFF80, the mask 0x80, and 128 / 255 gives about 0.502.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Rgba WHITE{1, 1, 1, 1};
inline constexpr Rgba BLACK{0, 0, 0, 1};
inline constexpr Rgba CLEAR{0, 0, 0, 0};

}  // namespace tindrel
