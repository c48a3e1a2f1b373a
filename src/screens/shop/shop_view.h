#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/framework/popup.h"

namespace tindrel {

class Button;
class Label;
class ScrollView;
class ShopItemAnim;

/// The shop, which offers the free coins. At home it is a page, which the page bar brings into view and takes away; in
/// a level it is a popup with a close button.
class ShopView final : public Popup, public PerFrame {
public:
    struct Parts {
        Ref<ScrollView> scrollRect;
        std::vector<Ref<ShopItemAnim>> itemAnims;
        Ref<Label> tmpFreeCoin;
        Ref<Node> notitFreeCoin;  ///< The badge of an offer that is ready.
        Ref<Button> btnClaimVideoCoin;
        Ref<Node> positionClaimVideoCoin;
        Ref<Button> btnClose;
        std::vector<Ref<Node>> particles;  ///< Shown while it is open as a popup.
    };

    ShopView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    ScrollView& ScrollRect() const { return *_parts.scrollRect; }

    /// The placement tells analytics how the player came here.
    void SetData(std::string_view placement);
    void SetPlacement(std::string_view placement) { _placement = placement; }

    /// The shop comes into view, in either role. For half a second no press reaches the UI.
    void OnShowPopup(bool useAnim);

    /// The page leaves the view.
    void OnHidePopup();

    /// From the top of the list to its bottom, on unscaled time.
    void ScrollToCoin(float duration, float delay);
    void SetupButtonClose();

    void OnClickClose();
    void OnClickClaimVideoCoin();

    void OnShow() override;
    void OnClickHide(bool isFade, Callback callback = {}) override;
    void OnFadeOut(Callback callback) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnDisable() override;

    void RefreshFreeCoinState();
    void OnFreeCoinsGranted();
    void AfterClose();
    void ShowParticles(bool shown);
    void ResetItems();
    void HoldInput();
    void ReleaseInput();

    Parts _parts;
    std::string _placement;
    bool _isUpdateFreeCoinCoolDown = false;
    bool _holdsInput = false;
    RoutineRef _inputRelease;
};

}  // namespace tindrel
