#pragma once

#include <concepts>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"
#include "foundation/screen_overlay.h"
#include "foundation/singleton.h"
#include "gameplay/flow/level_popups.h"
#include "screens/framework/popup.h"

namespace tindrel {

class AnimateText;
class BtnBooster;
class Camera;
class Cover;
class HighlightOverlay;
class Label;
class Rect;
class Toast;
struct ChestReward;

/// A popup whose own type says how `UIManager::Show` opens it, in `TRAITS` typed by that type: its own, or those of a
/// family template that it names itself in, and never those of a popup it derives from.
template <class T>
concept SaysHowItShows = std::derived_from<T, Popup> && std::same_as<decltype(T::TRAITS), const PopupTraits<T>>;

/// A popup that `UIManager::Show` can open with `data`: its type says how, and `data` is what its public `SetData`
/// takes. Every such popup has one, empty where it takes nothing, so that one whose `SetData` wants arguments, however
/// it is declared, cannot be shown without them.
template <class T, class... Data>
concept ShowablePopup = SaysHowItShows<T> && requires(T& popup, Data&&... data) {
    popup.SetData(std::forward<Data>(data)...);
};

/// Owns what lies over every scene, for the whole run: the popups, the top bar, toasts, flying coins and the covers.
///
/// A popup is built from the template "Popups/" + its type name when it is first shown, and kept from then on. There
/// is no stack: the one shown last is on top. When a template is missing, that is logged and nothing shows.
class UIManager final : public Singleton<UIManager>, public ScreenOverlay, public LevelPopups {
public:
    struct Parts {
        Ref<Camera> cameraUI;
        Ref<tindrel::HighlightOverlay> highlightOverlay;
        Ref<Node> popupParent;  ///< Beneath the top bar.
        Ref<Node> overlay;      ///< Above it: most popups, toasts and flying coins.
        Ref<Node> safeArea;     ///< The top bar; a child of the overlay.
        Ref<Rect> coin;         ///< The icon, on the coin frame. Flying coins look like it.
        Ref<AnimateText> textCoin;
        Ref<AlphaGroup> coinGroup;
        Ref<Node> plusCoinIcon;
        Ref<Node> timerGroup;
        Ref<Image> heartIcon;
        Ref<Label> heartCountText;
        Ref<Label> timerText;
        Ref<Node> blockScreen;
        Ref<Cover> splashScreen;
        Ref<Cover> adScreen;
        Template<Toast> toast;
    };

    explicit UIManager(Parts parts) : _parts(std::move(parts)) {}

    bool IsShowPopup = false;
    bool IsShowShop = false;  ///< The shop is open as a popup.

    /// What `ShowQueuePopup` runs, oldest first.
    std::deque<Callback> PopupQueue;

    // The registry

    /// Null for a popup that was never shown.
    template <class T>
    T* GetPopup() const {
        return dynamic_cast<T*>(Find(TypeName<T>()));
    }

    template <class T>
    bool IsPopupShowing() const {
        const Popup* popup = Find(TypeName<T>());
        return popup && popup->Self().IsActive();
    }

    /// False when it was not up.
    template <class T>
    bool Dismiss(bool isFade) {
        if (!IsPopupShowing<T>()) return false;
        GetPopup<T>()->Dismiss(isFade);
        return true;
    }

    /// The popups that are up, by type name.
    std::map<std::string, Popup*> OpenPopups() const;

    /// How a popup is opened: in front, with its show started, `data` handed to its `SetData` and the show reported.
    /// The popup's type says where it stands and what else its show does, in its `TRAITS`. Null when it has no
    /// template.
    template <class T, class... Data>
    requires ShowablePopup<T, Data...> T* Show(Data&&... data) {
        T* popup = Open<T>(T::TRAITS.layer);
        if (!popup) return nullptr;
        popup->SetData(std::forward<Data>(data)...);
        if constexpr (T::TRAITS.isShowReported) LogShown(popup->ReportedName());
        if constexpr (T::TRAITS.keepsTopBar) RaiseTopBar();
        return popup;
    }

    void ShowQueuePopup();

    // The popups around a level, each opened by `Show`

    void ShowGetView(BtnBooster& booter, std::function<void(bool isAds)> callback, bool isAllowCoin);
    void ShowWinView() override;
    void ShowGameplaySettingPopup();
    void ShowHomeSettingPopup();
    void ShowNoSpacePopup() override;
    void ShowUnstuckGridPopup() override;
    void ShowLoseGameView() override;
    void ShowRestartPopup();
    void ShowIncomingAdsView();
    void ShowCancelView();
    void ShowGetMoreLivesPopup();
    void ShowBuyCoinPopup();
    void ShowBuyHeartPopup(bool continuePlaying, std::string_view placementDetail);
    void ShowBuyHeartView();
    bool CloseGetView() override;

    // Rating, daily tasks and the shop

    void ShowRateView() override;
    void ShowDailyTask();
    void ShowRewardView(std::vector<ChestReward> rewards);

    /// Has the day's tasks count from launch, without showing them: the ones an earlier launch drew today, or on a new
    /// day a set drawn now.
    void ResumeDailyTasks();

    /// Opens the shop in whichever way suits the scene.
    void CallShowShop(std::string_view placement);
    void CallShowShopByCoinBtn();
    void ShowShopFromGame(std::string_view placement);
    void ShowShopFromHome(std::string_view placement);
    void ShowShopView(std::string_view placement);

    // Toasts, coins and covers

    void ShowToast(std::string_view message) override;
    void ShowRewardAnimation(Vec3 position, int count) override;
    void ShowSplashScreen(Callback onShowUp, Callback onComplete, bool isAutoClose) override;
    void DisableSplashScreen(Callback callback) override;
    void ShowSplash(bool isAutoClose, Callback callback) override;
    void HideSplash(bool isFade, Callback callback) override;
    void SetToggleBlockScreen(bool isBlock) override;

    /// A cover or the blocker keeps all input from the screen.
    bool IsInputBlocked() const;

    // The top bar

    void ShowHeartTimer(bool isShow) override;
    void ShowPlusCoinIcon(bool isShow);
    void EnableCoinGroup(bool isEnable);
    void MoveBackBackSideFrameCoin(bool moveOut);

    /// Puts the top bar back beneath the overlay's popups.
    void SetFirsrtSiblingSafeArea();
    void UpdateCoin();
    void UpdateHeartCount();
    void UpdateHeartTimer();

    // The look of this run

    int ThemeIndex() const override { return _themeIndex; }
    void SetThemeIndex(int themeIndex) { _themeIndex = std::max(themeIndex, 0); }
    bool IsEnableAltUI() const override { return _isEnableAltUI; }
    void SetIsEnableAltUI(bool isEnable) { _isEnableAltUI = isEnable; }

    Camera* CameraUI() const { return _parts.cameraUI; }
    tindrel::HighlightOverlay& HighlightOverlay() const { return *_parts.highlightOverlay; }
    Node& Overlay() const { return *_parts.overlay; }
    Rect& Coin() const { return *_parts.coin; }
    Vec3 CoinPos() const;
    Rect& CoinIcon() const { return Coin(); }
    Rect& HeartIcon() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;

    /// While the daily tasks are hidden, a new day is still seen at once: at midnight, or when the focus comes back.
    void RefreshHiddenDailyTasks(bool isFocusBack);
    Routine WatchDailyTasks();

    Popup* Find(const std::string& name) const;
    Popup* Activate(const std::string& name);

    /// Switches the popup on, in front, without animating it or doing what its traits say. Null when it has no
    /// template. Private, so that from outside a popup is shown only by `Show`.
    template <class T>
    T* ShowPopup() {
        return dynamic_cast<T*>(Activate(TypeName<T>()));
    }

    /// What every show begins with. Null when the popup has no template.
    template <class T>
    T* Open(PopupLayer layer) {
        T* popup = ShowPopup<T>();
        if (popup) Present(*popup, layer);
        return popup;
    }
    void Present(Popup& popup, PopupLayer layer);
    /// Starts the popup's show, also when it was in the middle of another or of its hide. Private for the same reason
    /// as `ShowPopup`.
    static void SetDataPopup(Popup& popup, bool isFade);

    /// Tells analytics that the popup of that name came up.
    static void LogShown(std::string_view name);

    /// Puts the top bar above the popups, where it can be used.
    void RaiseTopBar();

    Node& TakeCoin();
    Routine PollResolution();

    Parts _parts;
    std::map<std::string, Ref<Popup>> _popups;
    std::deque<Ref<Node>> _coinPool;
    bool _isShowSplash = false;
    bool _allowToast = true;
    int _themeIndex = 0;
    bool _isEnableAltUI = false;
};

}  // namespace tindrel
