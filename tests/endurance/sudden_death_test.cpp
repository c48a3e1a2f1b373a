// The game is killed again and again on one saved game, while it wins levels and buys whatever coins can buy.

#include <atomic>
#include <csignal>
#include <iostream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "app/app.h"
#include "drive/script.h"
#include "engine/core/random.h"
#include "foundation/configs.h"
#include "support/child_process.h"
#include "support/saved_copy.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

constexpr int KILLS = IS_SANITIZED ? 40 : 200;
constexpr int FIRST_LEVEL = 20;
constexpr int FRAMES_PER_SECOND = 20;

/// Both are enough for a launch, a round of purchases and a win.
constexpr int MOST_WRITES = 48;
constexpr int MOST_MICROSECONDS = IS_SANITIZED ? 1'500'000 : 200'000;

/// Enough for two purchases.
constexpr int MOST_WRITES_BUYING = 8;

struct Goods {
    const char* stockKey;
    int coinsEach;
    const char* purchase;
};

constexpr Goods LIVES{Configs::LIVES, 180,
                      "press GameUI.OnClickHeartView\n until BuyHeartView\n press BuyHeartView.OnBuyHeartClick"};
constexpr Goods GOODS[] = {
    {"BOOSTER_SLOT_COUNT", 100, "press BtnBooster.OnClickBooster#0\n until GetView\n press GetView.OnClickCoin"},
    {"BOOSTER_MOVE_COUNT", 150, "press BtnBooster.OnClickBooster#1\n until GetView\n press GetView.OnClickCoin"},
    {"BOOSTER_SUPER_COUNT", 200, "press BtnBooster.OnClickBooster#2\n until GetView\n press GetView.OnClickCoin"},
    LIVES,
};

/// Coins, and the life that the level took.
constexpr int RICHEST_WIN = 40 + LIVES.coinsEach;

/// The game sells only what has run out, so the player moves each purchase here, as its price.
constexpr char PUT_AWAY[] = "GoodsPutAway";

/// In coins. No purchase changes it.
int Wealth(const Store& store) {
    int wealth = store.GetInt(Configs::COIN) + store.GetInt("OwedWinCoins") + store.GetInt(PUT_AWAY);
    for (const Goods& goods : GOODS) wealth += store.GetInt(goods.stockKey) * goods.coinsEach;
    return wealth;
}

/// What the player had seen when the game died.
struct Witness {
    std::atomic<int> level;
    std::atomic<int> wealth;
    std::atomic<int> purchases;
    std::atomic<bool> isBuying;
    std::atomic<bool> isWinning;

    void See(const Store& store) {
        level = store.GetInt(Configs::UNLOCKED_LEVEL);
        wealth = Wealth(store);
    }
};

/// Kills this process in that write of SQLite's, when that share of its bytes is out. Writes count from 1, and with a
/// flag only while that is up.
void DieInWrite(int number, float share, const std::atomic<bool>* onlyWhile) {
    static const std::atomic<bool>* flag = onlyWhile;
    static int writesLeft = number;
    static float shareWritten = share;
    const auto write = +[](int file, const void* bytes, size_t size, off64_t offset) {
        if ((flag && !*flag) || --writesLeft > 0) return pwrite64(file, bytes, size, offset);
        std::ignore = pwrite64(file, bytes, static_cast<size_t>(static_cast<float>(size) * shareWritten), offset);
        return static_cast<ssize_t>(raise(SIGKILL));
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
}

class Player {
public:
    Player(const fs::path& data, std::uint64_t seed, Witness& witness)
        : _session({.dataFolder = data, .framesPerSecond = FRAMES_PER_SECOND, .seed = seed, .log = [](auto...) {}}),
          _dice(seed),
          _witness(witness) {}

    /// Returns only if nothing kills it.
    void Play() {
        Do("remote direct_to_gameplay_min_level 9999\n launch\n until playing");
        for (int round = 0; round < MOST_WRITES; ++round) {
            for (int left = _dice.Range(0, 5); left > 0; --left) Buy(GOODS[_dice.Range(0, std::ssize(GOODS))]);
            Win();
        }
    }

private:
    void Do(const std::string& script) {
        std::istringstream in(script);
        RunScript(_session, in, std::cout);
    }

    void Buy(const Goods& goods) {
        Store& store = _session.Store();
        store.SetInt(PUT_AWAY, store.GetInt(PUT_AWAY) + store.GetInt(goods.stockKey) * goods.coinsEach);
        store.SetInt(goods.stockKey, 0);
        Do("wait 1");

        _witness.isBuying = true;
        Do(goods.purchase);
        Do("until playing");
        if (store.GetInt(goods.stockKey) == 0) throw DriveError(fmt::format("{} was not bought", goods.stockKey));
        _witness.isBuying = false;
        ++_witness.purchases;
    }

    void Win() {
        _witness.isWinning = true;
        Do("solve");
        _witness.See(_session.Store());
        Do("press WinView.OnClickNextLevel");
        _witness.See(_session.Store());
        Do("until playing");
        _witness.isWinning = false;
    }

    Session _session;
    RandomStream _dice;
    Witness& _witness;
};

class SuddenDeathTest : public testing::Test {
protected:
    SuddenDeathTest() {
        Store store(App::StoreFileIn(data.Path()));
        store.SetInt(Configs::UNLOCKED_LEVEL, FIRST_LEVEL);
        store.SetInt(Configs::COIN, 1'000'000);
        store.SetInt(Configs::NOADS, 1);
        for (const Goods& goods : GOODS) store.SetInt(goods.stockKey, 0);
        for (int level = 0; level <= Configs::TOTAL_LEVEL; ++level) {
            store.SetInt(fmt::format("TUTORIAL_COMPLETED_{}", level), 1);
        }
        store.Commit();
        witness->See(store);
    }

    /// A third of the deaths fall inside the commit of a purchase, a third inside any commit, and a third anywhere.
    void PlayUntilKilled(int number) {
        RandomStream dice(~static_cast<std::uint64_t>(number));
        const float share = static_cast<float>(dice.Range(0, 3)) / 2;
        std::optional<ProcessorTimeLimit> limit;
        switch (number % 3) {
            case 0: DieInWrite(dice.Range(1, MOST_WRITES_BUYING + 1), share, &witness->isBuying); break;
            case 1: DieInWrite(dice.Range(1, MOST_WRITES + 1), share, nullptr); break;
            default: limit.emplace(std::chrono::microseconds(dice.Range(1, MOST_MICROSECONDS)));
        }
        Player(data.Path(), number, *witness).Play();
    }

    /// On a copy, so that the next launch meets the files as the death left them.
    void CheckWhatIsSaved() {
        const TemporaryFolder copy;
        const Store store(CopySavedGame(App::StoreFileIn(data.Path()), copy.Path()));
        for (const fs::path& file : fs::directory_iterator(copy.Path())) {
            ASSERT_THAT(file.filename().string(), testing::AnyOf("player.db", "player.db-wal"));
        }

        const int level = store.GetInt(Configs::UNLOCKED_LEVEL);
        ASSERT_GE(level, witness->level);
        ASSERT_LE(level, witness->level + (witness->isWinning ? 1 : 0));
        ASSERT_GE(Wealth(store), witness->wealth) << "coins are gone, with nothing to show for them";
        ASSERT_LE(Wealth(store), witness->wealth + (witness->isWinning ? RICHEST_WIN : 0)) << "goods were not paid for";
        witness->See(store);
    }

    TemporaryFolder data;
    SharedWithChildren<Witness> witness;
};

TEST_F(SuddenDeathTest, TheSaveOpensKeepsItsProgressAndHoldsNoHalfPurchase) {
    int whileBuying = 0;
    int whileWinning = 0;
    for (int number = 0; number < KILLS; ++number) {
        SCOPED_TRACE(fmt::format("kill {}", number));
        witness->isBuying = witness->isWinning = false;
        ASSERT_EQ(ChildProcess([&] { PlayUntilKilled(number); }).Outcome(), ChildProcess::KILLED);
        ASSERT_NO_FATAL_FAILURE(CheckWhatIsSaved());
        whileBuying += witness->isBuying ? 1 : 0;
        whileWinning += witness->isWinning ? 1 : 0;
    }

    const int wins = witness->level - FIRST_LEVEL;
    fmt::print("{} kills, {} in a purchase and {} in a level; {} purchases and {} wins\n", KILLS, whileBuying,
               whileWinning, witness->purchases.load(), wins);
    EXPECT_GE(std::min({whileBuying, whileWinning, wins}), KILLS / 20);
}

}  // namespace
}  // namespace tindrel
