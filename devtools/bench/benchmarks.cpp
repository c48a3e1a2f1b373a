/*
 * Times the game's frames, level loading, popups and saves with the benchmark library, one
 * function for each kind of measurement. A function builds what it needs before its loop over
 * `state`, the library times what runs inside that loop, and counters and labels are set after it.
 * The benchmarks of play drive a `Firefight`, and those that draw make an `Offscreen` screen
 * before it. The benchmarks of saves work in temporary folders, through `Store` or, for
 * comparison, on SQLite directly. `RegisterBenchmarks` gives them their names and iteration
 * counts, and must be called before the library runs them.
 */
#include "bench/benchmarks.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "app/app.h"
#include "bench/allocations.h"
#include "bench/firefight.h"
#include "bench/saved_game_folder.h"
#include "bench/stopwatch.h"
#include "drive/script.h"
#include "engine/core/store.h"
#include "engine/core/temporary_folder.h"
#include "engine/host/offscreen.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

using benchmark::Counter;
using benchmark::State;

constexpr int FIGHTS_WITHOUT_DRAWING = 10;
constexpr int LEVEL_LOADS = 100;
constexpr int FRAMES_BEFORE_A_POPUP = 100;
constexpr int FRAMES_OF_A_POPUP = 90;
constexpr int FRAMES_AT_HOME = 4 * 60 * 60;  // Four minutes at 60 frames a second.
constexpr int FILES_BESIDE = 5000;
constexpr int SAVED_KEYS = 200;  // About what a player's save holds.

void FrameWithoutDrawing(State& state) {
    Firefight fight;
    int frame = 0;
    int firing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // A fight starts afresh at iterations 0, 600, 1200 and so on, so the 6000 iterations
        // registered below time ten whole fights. The clock is paused meanwhile, or launching and
        // loading would count as part of a frame.
        if (frame++ % Firefight::FRAMES == 0) {
            state.PauseTiming();
            fight.Begin();
            state.ResumeTiming();
        }
        fight.Step();
        // Adds 1 or 0, and `kAvgIterations` divides the sum by the iterations: 4500 firing frames
        // of 6000 are reported as 0.75.
        firing += Firefight::IsFiring();
    }
    state.counters["share_firing"] = Counter(firing, Counter::kAvgIterations);
    state.SetLabel("budget: 50 us");
}

void DrawnFrame(State& state) {
    Offscreen screen;
    Firefight fight;
    fight.Begin();
    // One draw before the clock starts keeps what only a first draw has to do out of the laps.
    screen.Draw();

    // A stopwatch runs from its making, so it must be made after the fight has begun, or the first
    // lap would hold the loading.
    Stopwatch frames;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        fight.Step();
        drawCalls = std::max(drawCalls, screen.Draw());
        frames.Lap();
    }
    state.counters["median_ms"] = frames.Quantile(0.5);
    // With 600 laps this is the sorted lap at index 593, as 0.99 * 599 = 593.01 is cut to a whole
    // number; six laps lie above it.
    state.counters["p99_ms"] = frames.Quantile(0.99);
    state.counters["draw_calls"] = drawCalls;
    state.SetLabel("budget: median 8 ms, p99 16 ms, 40 calls");
}

// `show` is the method of the UI manager that opens the popup to measure. One run measures one
// opening, so a second run needs a new fight.
void PopupFirstOpens(State& state, void (UIManager::*show)()) {
    Offscreen screen;
    Firefight fight;
    fight.Begin();
    // The game is not stepped here: the same scene is drawn over and over, so that the popup opens
    // on a screen that is already drawing steadily.
    for (int frame = 0; frame < FRAMES_BEFORE_A_POPUP; ++frame) screen.Draw();

    Stopwatch frames;
    for ([[maybe_unused]] auto iteration : state) {
        // No lap is kept yet only in the first iteration, so the popup is asked for once, inside
        // the first lap. The later iterations time the frames that follow the request.
        if (frames.Laps() == 0) (*UIManager::Instance().*show)();
        fight.Game().RunFrames();
        screen.Draw();
        frames.Lap();
    }
    if (UIManager::Instance()->OpenPopups().empty()) state.SkipWithError("no popup opened");
    // A share of 1 picks the last of the sorted laps, the longest one: a single slow frame is what
    // the budget limits.
    state.counters["worst_ms"] = frames.Quantile(1);
    state.SetLabel("budget: worst 34 ms");
}

/// From the request until the belt is full, with the unloading of the level before.
void LoadingALevel(State& state) {
    Firefight fight;
    fight.Begin();
    GameController& game = *GameController::Instance();
    for ([[maybe_unused]] auto iteration : state) {
        game.LoadLevel(false);
        // The level may still be null while it loads, so that is tested before it is asked whether
        // it is ready.
        fight.Game().Await([&game] { return game.CurrentLevel() && game.CurrentLevel()->IsInitialize(); }, "the level");
    }
    state.SetLabel("budget: 10 ms");
}

// Runs the work once untimed, so that buffers that grow on first use are not counted, and then
// adds up the allocations of each timed call. The count is that of this thread, so the work must
// allocate on the calling thread to be seen.
template <class Work>
void TimeAndCountAllocations(State& state, const Work& work) {
    work();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    // A plain counter is the total over the iterations, not an average: one allocation in each of
    // 1000 iterations shows as 1000, and even a single one in the whole run is visible.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("budget: no allocations");
}

void BeltStep(State& state) {
    Firefight fight;
    fight.Begin();
    PerFrame& belt = *SplineMovementManager::Instance();
    TimeAndCountAllocations(state, [&belt] { belt.OnUpdate(); });
}

void CanMoveOutOfEveryCell(State& state) {
    Firefight fight;
    fight.Begin();
    const GridController& grid = *Firefight::Level().GridController();
    TimeAndCountAllocations(state, [&grid] {
        for (const GridElement* element : grid.GridElements) {
            // Empty cells hold null and are passed over. `DoNotOptimize` makes the answer count as
            // used, or the compiler could drop the call that is being timed.
            if (element) benchmark::DoNotOptimize(grid.CanMoveOut(element->gridData));
        }
    });
}

/// A returning player who leaves the game on the home screen, with a save that can be written or one that is played
/// from a copy, since it cannot: on a read-only disk, or on one dated ahead of the clock.
void IdleHomeFrame(State& state, SavedGameFolder::Kind kind) {
    // Held in an optional so that a failure to make the folder can be caught here, while the
    // folder itself outlives the `try`. It is declared before the session, and so is destroyed
    // after it.
    std::optional<SavedGameFolder> folder;
    try {
        folder.emplace(kind);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const bool isCopied = kind != SavedGameFolder::Kind::WRITABLE;
    Session game({.dataFolder = folder->Path(), .log = [](LogLevel, std::string_view) {}});
    game.Launch();
    std::ostringstream ignored;
    RunScriptLine(game, "until home", ignored);
    // Checks that the folder had the effect wanted: a writable save must be saving, and a copied
    // one must not. After `SkipWithError` the loop below does not run at all, so no time is
    // reported for the wrong case.
    if (game.Store().IsSaving() == isCopied)
        state.SkipWithError(isCopied ? "the save can still be written" : "the save cannot be written");

    for ([[maybe_unused]] auto iteration : state) game.RunFrames();
    state.SetLabel(isCopied ? "budget: as IdleHomeFrame" : "budget: 50 us");
}

/// Opening the saved game, and finding what to tell of, where earlier launches left that many copies of it beside it,
/// none of them read of yet or all of them.
void OpeningASaveWithCopiesBeside(State& state, int copies, bool isRead) {
    const SavedGameFolder folder(SavedGameFolder::Kind::WRITABLE);
    const std::filesystem::path file = App::StoreFileIn(folder.Path());
    for (int number = 1; number <= copies; ++number) {
        // The copies are named after the save itself with `.kept-1`, `.kept-2` and so on added, in
        // the same folder.
        std::filesystem::copy_file(file, fmt::format("{}.kept-{}", file.string(), number));
    }
    if (isRead) {
        // This launch marks the troubles it finds as told. The block closes the store before the
        // timing starts, so that the timed launches open the file anew.
        Store launched(file);
        launched.Told(launched.Troubles());
    }
    std::size_t told = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The store is made and destroyed in each iteration, so closing it is timed along with
        // opening it.
        const Store launched(file);
        told = launched.Troubles().size();
    }
    state.counters["troubles"] = static_cast<double>(told);
    state.SetLabel("budget: 10 ms");
}

/// A frame's one write saved, as the store saves it: into its journal, which the store folds into the file now and
/// then.
void CommitOneValue(State& state) {
    const TemporaryFolder folder;
    Store store(folder.Path() / "player.db");
    for (int key = 0; key < SAVED_KEYS; ++key) store.SetInt(fmt::format("key {}", key), key);
    int coins = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The value changes each time, so that every commit has something new to save.
        store.SetInt("coins", ++coins);
        if (!store.Commit()) state.SkipWithError("cannot save");
    }
}

/// The same write saved as it would be with a rollback journal, where each commit is synced into the file itself, so
/// that no saved play ever lies in a journal beside it.
void CommitOneValueIntoTheFile(State& state) {
    const TemporaryFolder folder;
    sqlite3* database = nullptr;
    const std::string file = (folder.Path() / "player.db").string();
    // Runs one or more statements separated by semicolons. SQLite stops at the first that fails,
    // and the benchmark is then marked as failed with its message.
    const auto run = [&database, &state](const std::string& sql) {
        if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(database));
        }
    };
    sqlite3_open(file.c_str(), &database);
    // The settings come before `BEGIN`, since SQLite does not change `synchronous` inside a
    // transaction. The transaction left open here takes in all the keys inserted below, so filling
    // the table costs one commit and not 200.
    run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
        "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID; BEGIN");
    for (int key = 0; key < SAVED_KEYS; ++key) run(fmt::format("INSERT INTO store VALUES ('key {}', {})", key, key));
    run("COMMIT");
    int coins = 0;
    for ([[maybe_unused]] auto iteration : state) {
        run(fmt::format("BEGIN; INSERT OR REPLACE INTO store VALUES ('coins', {}); COMMIT", ++coins));
    }
    sqlite3_close(database);
}

}  // namespace

// Where a count of iterations is fixed, the library calls the function once with that count.
// Elsewhere it calls it again with growing counts until the time is long enough to trust, and each
// call repeats the setup before the loop.
void RegisterBenchmarks() {
    using benchmark::kMicrosecond, benchmark::kMillisecond, benchmark::RegisterBenchmark;
    RegisterBenchmark("FrameWithoutDrawing", FrameWithoutDrawing)
        ->Iterations(FIGHTS_WITHOUT_DRAWING * Firefight::FRAMES)
        ->Unit(kMicrosecond);
    RegisterBenchmark("BeltStep", BeltStep)->Unit(kMicrosecond);
    RegisterBenchmark("CanMoveOutOfEveryCell", CanMoveOutOfEveryCell)->Unit(kMicrosecond);
    RegisterBenchmark("LoadingALevel", LoadingALevel)->Iterations(LEVEL_LOADS)->Unit(kMillisecond);
    RegisterBenchmark("CommitOneValue", CommitOneValue)->Unit(kMicrosecond);
    RegisterBenchmark("CommitOneValueIntoTheFile", CommitOneValueIntoTheFile)->Unit(kMicrosecond);
    using Kind = SavedGameFolder::Kind;
    for (const auto& [name, kind] :
         {std::pair{"IdleHomeFrame", Kind::WRITABLE}, std::pair{"IdleHomeFrameFromACopy", Kind::READ_ONLY},
          std::pair{"IdleHomeFrameFromACopyDatedAhead", Kind::DATED_AHEAD}}) {
        // 14400 iterations, so work that the idle game does only now and then is averaged in.
        RegisterBenchmark(name, IdleHomeFrame, kind)->Iterations(FRAMES_AT_HOME)->Unit(kMicrosecond);
    }

    for (const auto& [name, copies, isRead] :
         {std::tuple("OpeningASave", 0, false), std::tuple("OpeningASaveWithCopiesBeside", FILES_BESIDE, false),
          std::tuple("OpeningASaveWithCopiesBesideRead", FILES_BESIDE, true)}) {
        RegisterBenchmark(name, OpeningASaveWithCopiesBeside, copies, isRead)->Unit(kMillisecond);
    }

    // The software driver draws on threads of its own, so the processor time of the whole process is counted.
    RegisterBenchmark("DrawnFrame", DrawnFrame)
        ->Iterations(Firefight::FRAMES)
        ->MeasureProcessCPUTime()
        ->Unit(kMillisecond);

    const std::pair<const char*, void (UIManager::*)()> popups[] = {
        {"WinOpens", &UIManager::ShowWinView},
        {"RescueOpens", &UIManager::ShowNoSpacePopup},
        {"SettingsOpen", &UIManager::ShowGameplaySettingPopup},
        {"TasksOpen", &UIManager::ShowDailyTask},
        {"ShopOpens", &UIManager::CallShowShopByCoinBtn},
    };
    for (const auto& [name, show] : popups) {
        // The first of the 90 iterations opens the popup and the other 89 follow it. The count
        // must stay fixed, as more frames would only add ones in which nothing opens.
        RegisterBenchmark(name, PopupFirstOpens, show)
            ->Iterations(FRAMES_OF_A_POPUP)
            ->MeasureProcessCPUTime()
            ->Unit(kMillisecond);
    }
}

}  // namespace tindrel
