#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

namespace tindrel {

class Picture;

/// The one texture that holds every picture and glyph, each put there when it is first drawn. Pictures are
/// premultiplied, and rasterised about as large as they are shown, so one may be there in several sizes. Nothing is
/// ever taken out: a full atlas is replaced.
class Atlas {
public:
    /// A glyph's distance field reaches this many ems to either side of its outline.
    static constexpr float GLYPH_SPREAD = 0.25f;

    struct Glyph {
        Area source;
        Area box;  ///< In ems from the pen, the spread included.
    };

    /// Where a picture lies.
    struct Place {
        Area source;  ///< In the atlas, from 0 to 1 with `min` at the picture's bottom left.
        Area drawn;   ///< The share of the picture, from 0 to 1, outside which it is clear even when smoothed.
    };

    /// With a `sharpness` below 1 pictures take less room.
    Atlas(int side, float sharpness);

    /// The side that holds a screenful of pictures with room to spare.
    static int SideFor(Vec2 screenSize);

    int Side() const { return _side; }
    GLuint Texture() const { return _texture; }

    /// Call before each frame. While it has time to spare, it gets ahead with the common glyphs.
    void BeginFrame();

    /// This frame had rasterised for too long, so a picture was given in a size that does not suit.
    bool OwesSharperPictures() const { return _owes; }

    /// Something that was asked for found no room.
    bool IsFull() const { return _full; }

    /// Where the picture is, fit to be shown that many pixels large. Nothing when it is missing or there is no room.
    std::optional<Place> Find(const Picture& picture, Vec2 pixels);

    /// Nothing when it is blank or there is no room.
    const std::optional<Glyph>& Find(char32_t code);

private:
    struct Raster {
        float density;  ///< Texels to one of the picture's own units.
        std::optional<Place> place;
    };

    std::optional<Area> Insert(const Bitmap& bitmap);

    int _side;
    float _sharpness;
    bool _full = false;
    bool _owes = false;
    std::int64_t _frames = 0;  ///< The first puts nothing off, so it shows whether all that a frame needs can fit.
    std::chrono::steady_clock::duration _rasterizing{};  ///< In this frame.
    char32_t _nextCommonGlyph = U'!';
    GlTexture _texture;
    stbrp_context _packer{};
    std::vector<stbrp_node> _skyline;
    std::unordered_map<std::string, std::vector<Raster>> _pictures;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

}  // namespace tindrel
