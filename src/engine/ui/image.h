#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace tindrel {

/// A picture on a canvas, multiplied by its colour. A nine-slice picture fills the rectangle; any other is shown as
/// large as fits, undistorted. With no picture the rectangle is filled with the colour.
class Image final : public Graphic {
public:
    explicit Image(Picture picture = {}, Rgba color = WHITE) : _picture(std::move(picture)) { Color = color; }

    /// How much shows, from the left, 0 to 1. A nine-slice picture gets shorter and keeps both its ends.
    float FillAmount = 1;

    /// Lets an ordinary picture fill the rectangle too.
    bool Stretches = false;

    /// Shades a plain fill from `Color` at the bottom to this at the top.
    std::optional<Rgba> TopColor;

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = std::move(picture); }

    /// Gives the rectangle the picture's own size.
    void SetNativeSize() { Frame().SetSize(_picture.NativeSize()); }

    void Paint(Painter& painter, const Placement& at, float alpha) const override;
    void CopyTo(Node& node) const override;

private:
    void PaintSliced(Painter& painter, const Placement& at, const Area& area, Rgba tint) const;

    Picture _picture;
};

}  // namespace tindrel
