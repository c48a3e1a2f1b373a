#pragma once

#include <array>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "foundation/configs.h"
#include "gameplay/flow/booster_state.h"

namespace tindrel {

class Button;
class Image;
class Label;

/// One of the HUD's booster buttons. The slot booster acts at once; the other two are armed, and spent by the player's
/// next tap. With an empty stock the button opens the offer instead.
class BtnBooster final : public Component {
public:
    /// How many of a booster its price in coins buys.
    static constexpr int COIN_PACK = 3;

    /// An image that tells whether the booster could be used now.
    struct Icon {
        Ref<Image> image;
        Picture active;
        Picture deactive;
    };

    struct Parts {
        Configs::BOOSTER_TYPE boosterType = Configs::BOOSTER_TYPE::SLOT;
        int levelUnlock = 0;
        Ref<tindrel::Button> button;
        std::vector<Icon> icons;
        Ref<Node> framePreview;  ///< Shown once it is unlocked. A gain flies here.
        Ref<Node> frameLock;
        Ref<Label> txtLevelUnlock;
        Ref<Node> eff;  ///< Shown while it is armed.
        Ref<Image> badge;
        std::array<Picture, 2> iconImages;  ///< The badge of an empty stock, and of any other.
        Ref<Label> textCount;
        Ref<Node> btnPlus;
    };

    explicit BtnBooster(Parts parts) : _parts(std::move(parts)) {}

    /// The armed button, or null. The rest of the screen stays quiet while there is one.
    static BtnBooster* BoosterInUse() { return *_boosterInUse; }
    static void SetBoosterInUse(BtnBooster* button) { *_boosterInUse = button; }

    /// How many of a booster a rewarded ad earns.
    static int AdReward();

    tindrel::Button& Button() const { return *_parts.button; }
    Configs::BOOSTER_TYPE BoosterType() const { return _parts.boosterType; }

    void OnClickBooster();
    void OnAddDeck();

    /// Each arms its booster, or disarms it.
    void OnMoveShooter();
    void OnSuperShooter();

    /// Disarms this button; afterwards none is armed.
    void OnForceDisable();
    void UpdateState();

    void UpdateUseCount();
    void CheckUnlock();

    /// Shows whether the board has a use for the booster, whatever the stock.
    void CheckActiveIcon();
    void ActiveEffect(bool isActive);

    /// Gives that icon its usable look, a moment from now.
    void ActiveBtn(int index);
    void SetActive(bool active);

    /// The picture of `startTarget` flies from there into the button, with the number gained.
    void ShowBoosterGain(const Image& startTarget, int value);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    int UseCount() const;
    bool IsUsable() const;
    void OpenOffer();
    void Arm(BOOSTER_STATE state);
    void Disarm();

    static inline PerRun<Ref<BtnBooster>> _boosterInUse;

    Parts _parts;
    bool _isLock = false;
};

}  // namespace tindrel
