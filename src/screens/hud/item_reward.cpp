/*
 * Fills in a reward's picture and number, and plays the claim on a copy, so that the preview
 * itself stays in place.
 */
#include "screens/hud/item_reward.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/copy_look.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float RISE = 200;
constexpr float RISE_SECONDS = 1;

}  // namespace

void ItemReward::SetData(const Picture& image, int value) {
    _parts.preview->SetPicture(image);
    _parts.textValue->SetText(fmt::format("x{}", value));
}

void ItemReward::ClaimAnimation(float delay) {
    Node& copy = CopyLook(_parts.imgClone->Self(), _parts.preview->Self());
    // Hidden until the rise starts, or the copy would show all through the delay.
    copy.SetActive(false);
    Image& image = *copy.Get<Image>();
    image.SetPicture(_parts.preview->GetPicture());

    // Takes half as long as the rise, so the copy has faded out before it stops moving. Both
    // tweens carry this id, by which OnDisable ends them.
    Tweens::Fade(image, 0, FADE_SECONDS).SetDelay(delay).Unscaled().SetId(this);
    Tweens::Slide(image.Frame(), Axis::Y, RISE, RISE_SECONDS)
        .SetDelay(delay)
        .Unscaled()
        .SetId(this)
        .OnStart(&copy, [&copy] { copy.SetActive(true); })
        .OnComplete(&copy, [&copy] { copy.SetActive(false); });
}

void ItemReward::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace tindrel
