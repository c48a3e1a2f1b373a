/*
 * Passes a press on to the home screen, which in turn calls `HighlightButton` on every bar button,
 * so a button does not decide for itself whether it is selected.
 */
#include "screens/home/nav_bar_btn.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/event_manager.h"
#include "screens/framework/feedback.h"
#include "screens/home/home_ui.h"

namespace tindrel {
namespace {

struct Look {
    float iconY;
    float iconScale;
    float captionY;
};

// The icon rises from -36 to 27.3 and grows from 0.9 to full size, while the caption comes up from
// far below.
constexpr Look SELECTED{.iconY = 27.3f, .iconScale = 1, .captionY = -90};
constexpr Look RESTING{.iconY = -36, .iconScale = 0.9f, .captionY = -500};
constexpr float SECONDS = 0.3f;

}  // namespace

void NavBarBtn::OnClick() {
    PlayButtonSound();
    const Ref<HomeUI> home = HomeUI::Instance();
    home->SetActiveNavBar(_parts.index, true);
    // By the page that shows, which a page still to come leaves as it was.
    EventManager::OnActivePlusCoin->Raise(home->CurrentIndex() != HomeUI::SHOP_PAGE);
}

void NavBarBtn::HighlightButton(bool isHighlight) {
    const Look& look = isHighlight ? SELECTED : RESTING;
    const auto own = [this](Tween& tween) { tween.SetEase(Ease::OUT_SINE).SetId(this); };
    // Tweens still running from an earlier press would pull against the new ones; all three carry
    // this button as their id.
    Tweens::Kill(this);
    own(Tweens::Slide(_parts.icon->Frame(), Axis::Y, look.iconY, SECONDS));
    own(Tweens::Scale(_parts.icon->Self(), look.iconScale, SECONDS));
    own(Tweens::Slide(_parts.txtLabel->Frame(), Axis::Y, look.captionY, SECONDS));
}

}  // namespace tindrel
