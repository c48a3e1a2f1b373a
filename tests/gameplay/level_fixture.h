#pragma once

#include <string>
#include <vector>

#include "drive/level_play.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_popups.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "support/game_fixture.h"

namespace tindrel {

/// A level in the words of a level file.
struct Sketch {
    std::vector<std::string> board;
    std::string groups;  ///< Empty for two of each shooter's colour, in the order of the board.
    int mainRows = 70;   ///< Without lanes, the loop takes all rows.
    std::vector<int> laneRows;
    int slots = 4;
    std::vector<LinkedPair> pairs;
    std::vector<KeyAndLock> locks;
};

/// Stands in for the screens, which would pause the game and wait for presses.
class PopupLog final : public Referable, public LevelPopups {
public:
    std::vector<std::string> shown;
    bool isOfferOpen = false;

    void ShowWinView() override { shown.emplace_back("win"); }
    void ShowNoSpacePopup() override { shown.emplace_back("no space"); }
    void ShowLoseGameView() override { shown.emplace_back("lose"); }
    void ShowUnstuckGridPopup() override { shown.emplace_back("unstuck"); }
    void ShowRateView() override { shown.emplace_back("rate"); }
    bool CloseGetView() override { return std::exchange(isOfferOpen, false); }
};

/// The whole game, in a level of the test's own. The belt runs at speed 2 unless the test sets another.
class LevelFixture : public GameFixture {
protected:
    using COLOR = Configs::COLOR;

    static constexpr int LEVEL = 50;

    LevelFixture();

    /// Makes the sketch the level of that address.
    void Write(const Sketch& sketch, const std::string& address = "Level50");

    /// Launches the game and enters the gameplay scene, or loads the level again if that has been done.
    void Enter();
    void Play(const Sketch& sketch);

    void Remote(const std::string& key, std::string value) { Services().remote.values[key] = std::move(value); }

    static GameController& Controller() { return *GameController::Instance(); }
    static SplineMovementManager& Belt() { return *SplineMovementManager::Instance(); }
    static LevelController& Level();
    static GridController& Grid() { return *Level().GridController(); }
    static const std::vector<Ref<BlockRowController>>& MainRows();
    static SplineRounter& Lane(int index) { return *Level().SplineController()->SidesRoute().at(index); }
    static int RowsOf(COLOR color);

    static GridElement& At(int row, int column);
    static bool IsAwake(int row, int column) { return At(row, column).Shooter()->IsOpened(); }
    static ShooterController* InSlot(int slot) { return Grid().QueueElements.at(slot)->Shooter(); }

    /// The colour in each slot, as a level file writes it: "Re .. Gr ..".
    static std::string Deck();

    /// Taps the cell, and answers whether what stood there has left the board.
    bool Tap(int row, int column);
    void Settle() { LevelPlay::Settle(Game()); }
    void HoldFire(bool isHeld = true);
    void AwaitPopup();

    PopupLog popups;
};

}  // namespace tindrel
