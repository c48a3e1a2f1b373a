#include "content/popups/popup_shell.h"
#include "engine/core/time.h"
#include "screens/popups/buy_heart_view.h"
#include "screens/popups/notice_views.h"
#include "screens/popups/popup_fixture.h"
#include "screens/popups/restart_view.h"
#include "screens/popups/win_view.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A popup of the default kind: over the top bar, its show reported.
struct Notice final : Popup {
    static constexpr PopupTraits<Notice> TRAITS{};
    using Popup::Popup;
    void SetData(int count, std::string_view text) { given = fmt::format("{} {}", count, text); }
    std::string given;
};

/// One that says otherwise about both.
struct Quiet final : Popup {
    static constexpr PopupTraits<Quiet> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR, .isShowReported = false};
    using Popup::Popup;
    void SetData() {}
};

/// Its traits under a name that `Show` does not know.
struct Misnamed final : Popup {
    [[maybe_unused]] static constexpr PopupTraits<Misnamed> TRAIT{.keepsTopBar = true};
    using Popup::Popup;
};

/// Ones whose data is asked for in other ways than by one plain `SetData`.
struct Overloaded final : Popup {
    static constexpr PopupTraits<Overloaded> TRAITS{};
    using Popup::Popup;
    void SetData(int count);
    void SetData(int count, bool isDouble);
};

struct Generic final : Popup {
    static constexpr PopupTraits<Generic> TRAITS{};
    using Popup::Popup;
    template <class Count>
    void SetData(Count count);
};

class Private final : public Popup {
public:
    static constexpr PopupTraits<Private> TRAITS{};
    using Popup::Popup;

private:
    void SetData(int count);
};

/// A base that says how the popups of its family show, as a family's base might, and popups beneath it: one that says
/// nothing of its own, one that does and its own child, which does not.
struct Family : Popup {
    static constexpr PopupTraits<Family> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR, .keepsTopBar = true};
    using Popup::Popup;
    void SetData() {}
};

struct Inheriting final : Family {
    using Family::Family;
};

struct Member : Family {
    static constexpr PopupTraits<Member> TRAITS{};
    using Family::Family;
};

struct OfAMember final : Member {
    using Member::Member;
};

/// A family template, whose members each name themselves in it and so take the family's traits as their own.
template <class View>
struct Kin : Popup {
    static constexpr PopupTraits<View> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR};
    using Popup::Popup;
    void SetData() {}
};

struct Cousin : Kin<Cousin> {
    using Kin::Kin;
};

struct OfACousin final : Cousin {
    using Cousin::Cousin;
};

/// No template builds it.
struct Unauthored final : Popup {
    static constexpr PopupTraits<Unauthored> TRAITS{};
    using Popup::Popup;
    void SetData() {}
};

template <class T, class... Data>
concept CanShow = requires(UIManager& ui, Data... data) {
    ui.Show<T>(data...);
};

// A popup is shown with exactly the data its SetData takes, whatever overloads, template or access that has, and only
// when it says how in its own type.
static_assert(CanShow<Notice, int, const char*> && !CanShow<Notice> && !CanShow<Notice, int>);
static_assert(CanShow<Quiet> && !CanShow<Quiet, int>);
static_assert(CanShow<WinView, int> && !CanShow<WinView>);
static_assert(CanShow<BuyHeartView, bool, std::string_view> && !CanShow<BuyHeartView>);
static_assert(CanShow<RestartView> && CanShow<CancelView>);
static_assert(!CanShow<Misnamed>);
static_assert(CanShow<Overloaded, int> && CanShow<Overloaded, int, bool> && !CanShow<Overloaded>);
static_assert(CanShow<Generic, int> && !CanShow<Generic>);
static_assert(!CanShow<Private> && !CanShow<Private, int>);
static_assert(CanShow<Family> && CanShow<Member>);
static_assert(!CanShow<Inheriting> && !CanShow<OfAMember>);
static_assert(CanShow<Cousin> && !CanShow<OfACousin>);

template <class T, class Manager = UIManager>
concept CanSwitchOn = requires(Manager& ui) {
    ui.template ShowPopup<T>();
};
template <class Name, class Manager = UIManager>
concept CanActivate = requires(Manager& ui, const Name& name) {
    ui.Activate(name);
};

template <class Manager = UIManager>
concept CanStartAShow = requires(Popup& popup) {
    Manager::SetDataPopup(popup, false);
};

// Outside the manager a popup is shown only by Show, which does what its traits say: the registry's switch, and the
// start of a show that it ends in, which do none of it, are the manager's own.
static_assert(!CanSwitchOn<Notice> && !CanSwitchOn<WinView> && !CanActivate<std::string> && !CanStartAShow<>);

class PopupTest : public PopupFixture {
protected:
    void SetUp() override { Start(EASY_LEVEL); }
};

TEST_F(PopupTest, IsBuiltAtItsFirstShowAndDropsACloseWhileItMoves) {
    EXPECT_EQ(Manager().GetPopup<CancelView>(), nullptr);
    Manager().ShowCancelView();
    CancelView* view = Manager().GetPopup<CancelView>();
    int closes = 0;
    view->OnClickHide(false, [&closes] { ++closes; });
    Run("wait 1");
    EXPECT_TRUE(Manager().IsPopupShowing<CancelView>());

    view->OnClickHide(false, [&closes] { ++closes; });
    Run("wait 1");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Manager().IsPopupShowing<CancelView>());
    Manager().ShowCancelView();
    EXPECT_EQ(Manager().GetPopup<CancelView>(), view);
}

TEST_F(PopupTest, AShowCancelsAHideAndPausesAgain) {
    Manager().ShowRestartPopup();
    Run("until RestartView\n press RestartView.OnClickClose\n wait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
    Manager().ShowRestartPopup();
    Run("wait 1");
    EXPECT_EQ(Time::Scale(), 0);
    Run("press RestartView.OnClickClose\n until playing");
}

TEST_F(PopupTest, TimeStandsStillUntilTheLastPausingPopupCloses) {
    Manager().ShowGameplaySettingPopup();
    Manager().ShowRestartPopup();
    Run("until RestartView");
    Manager().GetPopup<RestartView>()->OnClickHide(false);
    Run("wait 1");
    EXPECT_THAT(Open(), ElementsAre("SettingGameplayView"));
    EXPECT_EQ(Time::Scale(), 0);

    // The coins popup closes the settings and holds the level itself.
    Manager().ShowBuyCoinPopup();
    Run("wait 1");
    EXPECT_THAT(Open(), ElementsAre("BuyCoinView"));
    EXPECT_EQ(Time::Scale(), 0);
    Run("press BuyCoinView.OnClickClose\n wait 1");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupTest, AShowHandsOverTheDataAndFollowsWhatTheTypeSays) {
    RegisterPopup<Notice>([](Node& root) -> Notice& { return root.Add<Notice>(AddShell(root, Pause::NO)); });
    RegisterPopup<Quiet>([](Node& root) -> Quiet& { return root.Add<Quiet>(AddShell(root, Pause::NO)); });

    Notice* notice = Manager().Show<Notice>(3, "left");
    Quiet* quiet = Manager().Show<Quiet>();
    ASSERT_TRUE(notice && quiet);
    EXPECT_EQ(notice->given, "3 left");
    EXPECT_EQ(notice->Self().Parent(), &Manager().Overlay());
    EXPECT_NE(quiet->Self().Parent(), &Manager().Overlay());
    EXPECT_THAT(Open(), ElementsAre("Notice", "Quiet"));
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_type"}), ElementsAre("notice/show"));
}

TEST_F(PopupTest, AMissingTemplateIsLoggedByNameAndShowsNothing) {
    EXPECT_EQ(Manager().Show<Unauthored>(), nullptr);
    EXPECT_EQ(Logged("Unauthored"), 1);
    EXPECT_THAT(Open(), IsEmpty());
}

}  // namespace
}  // namespace tindrel
