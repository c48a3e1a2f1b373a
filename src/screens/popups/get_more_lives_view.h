#pragma once

#include <string_view>

#include "screens/popups/lives_popup.h"

namespace tindrel {

/// The player wants another try and has no life for it: one for an ad or all for coins, of which one is spent at once
/// on that try. Closing it leads home.
class GetMoreLivesView final : public LivesPopup {
public:
    static constexpr PopupTraits<GetMoreLivesView> TRAITS{.keepsTopBar = true};

    using LivesPopup::LivesPopup;

    void SetData() {}
    void OnShow() override;

    void OnGetMoreClick();
    void OnRefillClick();
    void OnClickClose();

    static void LogResourceCoin(int amount, std::string_view reason);

private:
    void GrantAndRetry(int lives, std::string_view reason);
};

}  // namespace tindrel
