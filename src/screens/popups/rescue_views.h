#pragma once

#include <string_view>

#include "screens/framework/popup.h"

namespace tindrel {

class LevelController;

/// Base of the popups that offer a way on, for coins or an ad, when a level would be lost. Play has stopped before it
/// shows, and only a rescue resumes it; giving up leads to the lose popup.
class RescueView : public Popup {
public:
    static constexpr int PRICE = 900;

    struct Parts {
        Ref<AlphaGroup> btnHold;  ///< What fades with the panel while the player looks at the board.
        Ref<Node> frameGiveUp;    ///< The buttons when no ad is offered,
        Ref<Node> frameReward;    ///< and when one is.
        Ref<Node> txtHold;        ///< Shown when the player may look at the board.
    };

    void SetData();

    void OnUseCoinClick();
    void OnAdClick();
    void OnGiveUpClick();
    void OnClickClose() { OnGiveUpClick(); }

    /// While it is held, the popup is invisible and its other buttons do nothing.
    void OnHoldView(bool isHold);

    static void LogResourceCoin(int amount, std::string_view reason);

protected:
    /// What analytics and the ads call this kind of rescue.
    struct Names {
        std::string_view shownEvent;
        std::string_view rescuedEvent;
        std::string_view spendReason;
        std::string_view adPlacement;
    };

    RescueView(Shell shell, Parts parts, const Names& names)
        : Popup(std::move(shell)), _parts(std::move(parts)), _names(names) {}

private:
    virtual void MakeRoom(LevelController& level) = 0;

    bool TakesPresses() const { return IsAllowClick && !_isInteracted; }
    void Rescue();

    Parts _parts;
    Names _names;
    bool _isHold = false;
    bool _isInteracted = false;
};

/// The deck is full and none of it can fire. The rescue is one more slot.
class NoSpaceView final : public RescueView {
public:
    static constexpr PopupTraits<NoSpaceView> TRAITS{};

    NoSpaceView(Shell shell, Parts parts);

private:
    void MakeRoom(LevelController& level) override;
};

/// No shooter can leave the board. The rescue is a free turn, on which every zip bag opens or closes.
class UnstuckGridView final : public RescueView {
public:
    static constexpr PopupTraits<UnstuckGridView> TRAITS{};

    UnstuckGridView(Shell shell, Parts parts);

private:
    void MakeRoom(LevelController& level) override;
};

}  // namespace tindrel
