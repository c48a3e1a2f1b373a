#pragma once

#include <vector>

#include "screens/framework/popup.h"

namespace tindrel {

class Label;

/// Base of the popups that show the player's lives. Hearts and timer follow the lives for as long as it is up.
class LivesPopup : public Popup {
public:
    /// Coins for a full set of lives.
    static constexpr int REFILL_PRICE = 900;

    struct Parts {
        Ref<Label> timerText;
        std::vector<Ref<Node>> hearts;  ///< One for each life there can be; shown while the player has it.
    };

    LivesPopup(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    void UpdateHeartTimer();

protected:
    /// Of the rewarded ad that earns one life.
    static constexpr char AD_PLACEMENT[] = "refill_heart";

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateHearts();

    Parts _parts;
};

}  // namespace tindrel
