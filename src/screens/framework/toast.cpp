/*
 * Sizes the toast to its message and starts three tweens at once, a fade, a pop and a rise, all in
 * real time; the end of the rise destroys the node.
 */
#include "screens/framework/toast.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {
namespace {

constexpr float POP_SCALE = 1.3f;
constexpr float POP_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 0.5f;

/// The fade begins this long before the end.
constexpr float FADE_LEAD = 1;

/// Still on the screen at the top of its pop.
constexpr float WIDEST = 820;

}  // namespace

void Toast::ShowToast(std::string_view message, float height, float time) {
    Node& node = Self().SetLocalScale(1.0f);
    Rect& rect = Rect::Of(node);
    _parts.text->SetText(std::string(message));
    // What the frame has beyond the label, taken before the resize so that it is kept around the
    // new text.
    const float margins = rect.Size().x - _parts.text->Frame().Size().x;
    rect.SetSize({std::min(_parts.text->PreferredSize().x + margins, WIDEST), rect.Size().y});

    // With a `time` of 3 the fade waits 2 seconds and is done at 2.5, before the rise ends at 3.
    Tweens::Fade(*_parts.canvasGroup, 0, FADE_SECONDS).SetDelay(time - FADE_LEAD).Unscaled();
    Tweens::NewSequence(node)
        .Append(Tweens::Scale(node, POP_SCALE, POP_SECONDS).SetEase(Ease::OUT_SINE))
        .Append(Tweens::Scale(node, 1.0f, time - FADE_LEAD).SetEase(Ease::IN_OUT_SINE))
        .Unscaled();
    Tweens::MoveLocal(node, Axis::Y, node.LocalPosition().y + height, time)
        .SetEase(Ease::OUT_SINE)
        .Unscaled()
        .OnComplete(this, [this] { Self().Destroy(); });
}

}  // namespace tindrel
