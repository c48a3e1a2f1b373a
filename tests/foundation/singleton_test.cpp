/*
 * Puts small components on live nodes to pin down when a class-wide lookup finds an object, loses
 * it and finds another. Late and Early add next to nothing to the template, so the answers come
 * from the base. The second fixture asks the same of ScreenOverlay, whose default object answers
 * while nothing is connected.
 */
#include "foundation/singleton.h"

#include "foundation/event_manager.h"
#include "foundation/screen_overlay.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

class Late final : public Singleton<Late> {};

class Early final : public Singleton<Early> {
public:
    Ref<Late> foundAtCreation;

private:
    void OnCreate() override {
        Singleton::OnCreate();
        // Runs inside the creation of Early, and Late is added after it on a child node, so the
        // lookup may not depend on the order of adding.
        foundAtCreation = Late::Instance();
    }
};

class Themed final : public Component, public ScreenOverlay {
    void OnCreate() override { ScreenOverlay::Connect(*this); }
    int ThemeIndex() const override { return 2; }
};

using SingletonTest = EngineFixture;

TEST_F(SingletonTest, IsFoundOnlyWhileItLivesAndThenItsReplacementIs) {
    EXPECT_FALSE(Late::Instance());
    EXPECT_ANY_THROW(Late::Instance()->Reset());

    Late& first = NewNode().Add<Late>();
    Late& second = NewNode().Add<Late>();
    EXPECT_TRUE(Late::Exists() && Late::IsValid());
    EXPECT_EQ(Late::Instance(), &first);

    // Destroying the holder does not promote the second object. Exists() stays false until
    // Instance() searches again, and Reset() leads to the same state with the object still alive.
    first.Self().DestroyNow();
    EXPECT_FALSE(Late::Exists() || Late::IsValid());
    EXPECT_EQ(Late::Instance(), &second);

    second.Reset();
    EXPECT_FALSE(Late::Exists());
    EXPECT_EQ(Late::Instance(), &second);
}

TEST_F(SingletonTest, ManagersOfOneTemplateFindEachOtherWhileBeingCreated) {
    Instantiate([](Node& root) {
        root.Add<Early>();
        root.AddChild().Add<Late>();
    });
    EXPECT_TRUE(Early::Instance()->foundAtCreation);
}

TEST_F(SingletonTest, NothingOutlastsARun) {
    EventManager::OnLose->Subscribe(&NewNode().Add<Late>(), [] {});
    Restart();
    EXPECT_FALSE(Late::Instance() || Late::IsValid());
    EXPECT_EQ(EventManager::OnLose->ListenerCount(), 0u);
}

using UpwardTest = EngineFixture;

TEST_F(UpwardTest, TheDefaultAnswersBeforeAndAfterTheUpperLayer) {
    EXPECT_EQ(ScreenOverlay::Get().ThemeIndex(), 0);
    Themed& themed = NewNode().Add<Themed>();
    EXPECT_EQ(ScreenOverlay::Get().ThemeIndex(), 2);
    themed.Self().DestroyNow();
    EXPECT_EQ(ScreenOverlay::Get().ThemeIndex(), 0);
}

TEST_F(UpwardTest, WithoutScreensACoverHoldsNothingUp) {
    std::string calls;
    ScreenOverlay& overlay = ScreenOverlay::Get();
    // No frame runs before the final check, so the callbacks must be called synchronously. The '!'
    // marks the one that must stay silent.
    overlay.ShowSplashScreen([&] { calls += 'a'; }, [&] { calls += '!'; }, false);
    overlay.DisableSplashScreen([&] { calls += 'b'; });
    overlay.ShowSplashScreen(
        {}, [&] { calls += 'c'; }, true);
    overlay.ShowSplash(false, [&] { calls += 'd'; });
    overlay.HideSplash(true, [&] { calls += 'e'; });
    EXPECT_EQ(calls, "abcde");
}

}  // namespace
}  // namespace tindrel
