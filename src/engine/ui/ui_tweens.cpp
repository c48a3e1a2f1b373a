/*
 * Builds tweens by giving Value an owner, a getter, a setter, an end value and a duration. A slide
 * goes through the rectangle's methods, because its position is held by the node; the others write
 * a member of the component directly.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"

namespace tindrel::Tweens {
namespace {

/// A tween of one of the owner's members.
template <class T>
ValueTween<T>& Member(const Referable& owner, T& member, const T& to, float duration) {
    // Both lambdas keep a reference to the member, so it has to live as long as the owner, as a
    // part of it does.
    return Value<T>(
        owner, [&member] { return member; }, [&member](const T& value) { member = value; }, to, duration);
}

}  // namespace

ValueTween<float>& Slide(Rect& rect, Axis axis, float to, float duration) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[static_cast<int>(axis)]; };
    // Sets one coordinate and reads the other afresh, so slides along X and Y can run on one
    // rectangle together.
    const auto set = [&rect, axis](float value) {
        axis == Axis::X ? rect.SetAnchoredX(value) : rect.SetAnchoredY(value);
    };
    return Value<float>(rect.Self(), get, set, to, duration);
}

ValueTween<float>& Fade(AlphaGroup& group, float to, float duration) {
    return Member(group, group.Alpha, to, duration);
}

ValueTween<float>& Fade(Graphic& graphic, float to, float duration) {
    return Member(graphic, graphic.Color.a, to, duration);
}

ValueTween<float>& Fill(Image& image, float to, float duration) {
    return Member(image, image.FillAmount, to, duration);
}

}  // namespace tindrel::Tweens
