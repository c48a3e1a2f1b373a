#pragma once

#include <vector>

#include "foundation/singleton.h"

namespace tindrel {

class Button;
class Image;
class Label;
class NavBarBtn;
class Rect;

/// The home screen: pages side by side, of which the bar at the bottom slides one into view. It opens on the path of
/// the coming levels, with the button that spends a life to play.
class HomeUI final : public Singleton<HomeUI>, public PerFrame {
public:
    static constexpr int SHOP_PAGE = 0;
    static constexpr int START_PAGE = 1;

    struct Parts {
        std::vector<Ref<NavBarBtn>> navBarBtns;  ///< By page; children of one `Layout`.
        std::vector<Ref<Label>> levelTexts;      ///< From the current level on.
        Ref<Image> highlightImage;
        std::vector<Ref<Rect>> screenTransforms;  ///< By page. A page without one is yet to come.
        Ref<Button> playBtn;
        Ref<Node> notificationShopIcon;
    };

    explicit HomeUI(Parts parts) : _parts(std::move(parts)) {}

    Node& PlayBtnTransform() const;

    /// The selected page; -1 before the first frame.
    int CurrentIndex() const { return _currentIndex; }

    /// Slides to that page. `useAnim` lets the shop's items fade in one by one.
    void SetActiveNavBar(int index, bool useAnim);

    /// Null for a page without a screen.
    Node* GetCurrentScreen(int index) const;
    bool HaveScreen(int index) const;

    /// Sizes the highlight to the bar.
    void InitNavBar();

    /// Numbers the levels of the path.
    void SetData();
    void UpdateFreeCoinNotification();

    /// Changes to the gameplay scene under the cover. The caller has spent the life.
    static void EnterLevel();

    void OnPlayClick();
    void OnSettingClick();
    void OnClickDailyTask();

private:
    static constexpr int NO_PAGE = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    Node& BarContainer() const;
    void SlidePages(Node& from, Node& to, bool towardsRight, bool useAnim);
    void SlideTo(Rect& rect, float x);

    Parts _parts;
    int _currentIndex = NO_PAGE;
    float _pageWidth = 0;
};

}  // namespace tindrel
