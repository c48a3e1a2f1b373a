// One player, from a fresh install, through a hundred levels by taps and presses alone. What the game holds between two
// levels, in memory and in live objects, must not grow with the levels played.
//
// It is counted each time a level has been claimed on the win popup and released, and the next is not yet built: the
// same screen each time, with nothing of a level left. The last stretch of levels is compared with levels 20 to 30, by
// which time the lessons have built what lasts: popups, the HUD's parts, the pictures' cache.
//
// The pools are not flat in the same way. They grow to the largest need that a level has had, keep what is given back,
// and lose what a level still held when it was released, so their stock between levels swings by hundreds. For them,
// flat means that the late levels, whose boards and belts are of the same sizes as the early ones, find the pools no
// fuller than a quarter above the most that the early ones left. A pool that fails to hand out again what it keeps
// grows by a level's worth every level.

#include <algorithm>
#include <iostream>
#include <numeric>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "drive/level_play.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/ui_manager.h"
#include "support/child_process.h"

namespace tindrel {
namespace {

/// The sanitizers take seven times as long over each level; forty-five levels still give two stretches to compare.
constexpr int LEVELS = IS_SANITIZED ? 45 : 100;
constexpr int FRAMES_PER_SECOND = 30;

/// Counted between these levels and the next, from the first to the last.
constexpr std::pair EARLY{20, 30};
constexpr std::pair LATE{LEVELS - 10, LEVELS};

constexpr char ADS_NOTICE[] = "IncomingAdsView";
constexpr char RATING_PROMPT[] = "RateView";

/// Everything that lasts from one level to the next.
struct Census {
    int level = 0;  ///< Just won.

    /// Handed out by malloc, from its arenas and in mappings of their own. Not counted where the address sanitizer
    /// stands in for it.
    std::size_t heapKiB = 0;

    std::size_t nodes = 0;  ///< Outside the pools, as are the next.
    std::size_t components = 0;
    std::size_t tweens = 0;
    std::size_t routines = 0;
    std::size_t listeners = 0;  ///< Whose owner lives, on the event hub.
    std::size_t pooled = 0;     ///< Objects switched off in the pools, waiting to be used again.
};

std::size_t HubListeners() {
    using E = EventManager;
    const std::size_t counts[] = {
        E::OnCheckShoot->LiveListenerCount(),
        E::OnChangeTypeShoot->LiveListenerCount(),
        E::OnShooterSelected->LiveListenerCount(),
        E::OnElementMovedOut->LiveListenerCount(),
        E::OnShooterChoice->LiveListenerCount(),
        E::OnShooterShot->LiveListenerCount(),
        E::OnToggleUI->LiveListenerCount(),
        E::OnCloseQueuePopup->LiveListenerCount(),
        E::OnCoinChanged->LiveListenerCount(),
        E::OnUpdateBooster->LiveListenerCount(),
        E::OnUseBooster->LiveListenerCount(),
        E::OnUpdateLives->LiveListenerCount(),
        E::OnCheckMoveShooterBooster->LiveListenerCount(),
        E::OnCheckSuperShooterBooster->LiveListenerCount(),
        E::OnUpdateUI->LiveListenerCount(),
        E::OnUpdatePopup->LiveListenerCount(),
        E::OnUpdateBeltSpeed->LiveListenerCount(),
        E::OnLose->LiveListenerCount(),
        E::OnTutorialIntro->LiveListenerCount(),
        E::OnUpdateProgression->LiveListenerCount(),
        E::OnActivePlusCoin->LiveListenerCount(),
        E::OnCheckReSolution->LiveListenerCount(),
        E::OnCompleteLevel->LiveListenerCount(),
        E::OnUseBoosterWithType->LiveListenerCount(),
        E::OnFreeCoinPackStateChange->LiveListenerCount(),
        E::OnRemoteFetched->LiveListenerCount(),
    };
    return std::accumulate(std::begin(counts), std::end(counts), std::size_t{0});
}

std::size_t NodesIn(Node& root) {
    std::size_t count = 0;
    root.ForEachNode(Node::Search::ALL, [&count](const Node&) { ++count; });
    return count;
}

std::size_t HeapKiB() {
    constexpr std::size_t KIB = 1024;
    if constexpr (IS_SANITIZED) return 0;
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / KIB;
}

Census Count(int level) {
    Census census{.level = level,
                  .heapKiB = HeapKiB(),
                  .tweens = Tweener::Get().Count(),
                  .routines = Routines::Get().Count(),
                  .listeners = HubListeners()};

    std::size_t pooledNodes = 0;
    std::size_t pooledComponents = 0;
    for (Node* pool : AssetManager::Instance()->Self().Children()) {
        for (Node* object : pool->Children()) {
            if (object->IsActiveSelf()) continue;
            ++census.pooled;
            pooledNodes += NodesIn(*object);
            pooledComponents += object->GetAllInChildren<Component>(Node::Search::ALL).size();
        }
    }
    census.nodes = World::Get().NodeCount() - pooledNodes;
    for (Node* root : {&World::Get().SceneRoot(), &World::Get().LastingRoot()}) {
        census.components += root->GetAllInChildren<Component>(Node::Search::ALL).size();
    }
    census.components -= pooledComponents;
    return census;
}

/// The late levels may hold the most that the early ones held, and a margin: a number, and a share of that most.
struct Measure {
    const char* name;
    std::size_t Census::*count;
    std::size_t margin;
    std::size_t marginPercent = 0;
};

/// A level holds about 800 KiB and 2,000 nodes, so half a level left behind once, or 8 KiB left by every level, shows.
/// A few routines and tweens come and go with the effects of the win.
// clang-format off
constexpr Measure MEASURES[] = {
    {"heap KiB", &Census::heapKiB, 512},
    {"nodes", &Census::nodes, 8},
    {"components", &Census::components, 16},
    {"tweens", &Census::tweens, 8},
    {"routines", &Census::routines, 8},
    {"listeners", &Census::listeners, 4},
    {"pooled", &Census::pooled, 0, 25},
};
// clang-format on

std::pair<std::size_t, std::size_t> Range(std::span<const Census> censuses, std::pair<int, int> levels,
                                          std::size_t Census::*count) {
    std::vector<std::size_t> counts;
    for (const Census& census : censuses) {
        if (census.level >= levels.first && census.level <= levels.second) counts.push_back(census.*count);
    }
    const auto [least, most] = std::ranges::minmax(counts);
    return {least, most};
}

class HundredLevelsTest : public testing::Test {
protected:
    /// From the launch, or the win popup, to the next level's first tap. A player closes whatever opens on the way.
    void ReachLevel() {
        game.Await([] { return LevelPlay::IsTakingTaps() || IsOpen(ADS_NOTICE); }, "a level");
        if (IsOpen(ADS_NOTICE)) Close(ADS_NOTICE);
        LevelPlay::UntilPlaying(game);
        if (IsOpen(RATING_PROMPT)) Close(RATING_PROMPT);
    }

    /// Waits until the level has gone and the next is not yet built.
    void ClaimTheWin() {
        game.Press("WinView.OnClickNextLevel");
        game.Await([] { return !LoadedLevel(); }, "the level to be released");
    }

    static bool IsOpen(const std::string& popup) { return UIManager::Instance()->OpenPopups().contains(popup); }

    void Close(const std::string& popup) {
        game.Await([&] { return UIManager::Instance()->OpenPopups().at(popup)->IsAllowClick; }, "the popup to settle");
        game.Press(popup + ".OnClickClose");
        game.Await([&] { return !IsOpen(popup); }, "the popup to close");
    }

    Session game{{.framesPerSecond = FRAMES_PER_SECOND, .log = [this](LogLevel level, std::string_view line) {
                      if (level == LogLevel::ERROR) errors.emplace_back(line);
                  }}};
    std::vector<std::string> errors;
};

TEST_F(HundredLevelsTest, NeitherMemoryNorLiveObjectsGrowWithTheLevelsPlayed) {
    std::vector<Census> censuses;
    game.Launch();
    for (int level = 1; level <= LEVELS; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ReachLevel();
        ASSERT_EQ(UserData::CurrentLevel(), level);
        LevelPlay::Solve(game);
        ClaimTheWin();
        // What the stand-ins of the services remember is the test's, not the game's.
        game.Services().ForgetReported();
        censuses.push_back(Count(level));
    }

    std::cout << fmt::format("{:>12} {:>13} {:>13} {:>8}  after the levels {}-{} and {}-{}\n", "", "early", "late",
                             "allowed", EARLY.first, EARLY.second, LATE.first, LATE.second);
    for (const Measure& measure : MEASURES) {
        if (IS_SANITIZED && measure.count == &Census::heapKiB) continue;
        const auto [earlyLeast, earlyMost] = Range(censuses, EARLY, measure.count);
        const auto [lateLeast, lateMost] = Range(censuses, LATE, measure.count);
        const std::size_t allowed = earlyMost + measure.margin + earlyMost * measure.marginPercent / 100;
        std::cout << fmt::format("{:>12} {:>6}-{:<6} {:>6}-{:<6} {:>8}\n", measure.name, earlyLeast, earlyMost,
                                 lateLeast, lateMost, allowed);
        EXPECT_LE(lateMost, allowed) << measure.name << " grow with the levels played";
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tindrel
