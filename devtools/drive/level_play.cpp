/*
 * Plays a level through screen taps and virtual time, reading the game's own objects to decide
 * where to tap and when to go on. Take is the basic move: it waits until a shooter can move, taps
 * it, checks that it left the board and lets the level settle. PlayOrder repeats this over a list
 * and obeys the tutorial between taps; Solve feeds it the recorded order, while Misplay gives it
 * an empty one and then picks the worst taps itself. Progress is awaited through conditions that
 * look up the loaded level afresh, since it can end or vanish while frames run.
 */
#include "drive/level_play.h"

#include "content/board/board_layout.h"
#include "content/level/level_template.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "foundation/user_data.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "screens/framework/ui_manager.h"

namespace tindrel::LevelPlay {
namespace {

constexpr char RATING_PROMPT[] = "RateView";

/// A little more than a landing waits for its lose test, or a key and a tunnel take.
constexpr double LOSE_TEST_SECONDS = 1.1;
constexpr double UNBLOCK_SECONDS = 1;

// Throws instead of returning null, so code that must bear a missing level asks LoadedLevel first,
// as IsInterrupted does.
LevelController& Level() {
    LevelController* level = LoadedLevel();
    if (!level || !level->IsInitialize()) throw DriveError("no level is loaded");
    return *level;
}

GridController& Grid() {
    return *Level().GridController();
}

std::map<std::string, Popup*> OpenPopups() {
    return UIManager::Instance()->OpenPopups();
}

// Any popup counts here, even the rating prompt that IsTakingTaps lets through. That is why
// BeginPlaying closes the prompt before any tap.
bool IsInterrupted() {
    return !LoadedLevel() || !LoadedLevel()->IsPlaying() || !OpenPopups().empty();
}

// Holds at once when no popup is open, so it does not wait for one to appear.
void AwaitPopupsAtRest(Session& session) {
    const auto takesClicks = [](const auto& open) { return open.second->IsAllowClick; };
    session.Await([&] { return std::ranges::all_of(OpenPopups(), takesClicks); }, "the popup to take clicks");
}

void BeginPlaying(Session& session) {
    UntilPlaying(session);
    if (!OpenPopups().contains(RATING_PROMPT)) return;
    // The prompt can be open before it takes clicks, so the press has to wait for that.
    AwaitPopupsAtRest(session);
    session.Press("RateView.OnClickClose");
    session.Await([] { return OpenPopups().empty(); }, "the rating prompt to close");
}

/// The rim's far corner, which is also the number of rows and columns within it.
Cell BoardSize() {
    Cell size;
    // The rim's elements are in this list too. If the far corner is row 6, column 5, the board has
    // rows 0 to 5 and columns 0 to 4.
    for (const GridElement* element : Grid().GridElements) {
        size = {std::max(size.row, element->gridData.row), std::max(size.column, element->gridData.column)};
    }
    return size;
}

bool IsWithin(Cell cell, Cell size) {
    return cell.row >= 0 && cell.row < size.row && cell.column >= 0 && cell.column < size.column;
}

// Counts rows on the main route only; those still waiting in the side lanes do not count as
// demand.
int RowsOnBelt(Configs::COLOR color) {
    const auto& rows = Level().SplineController()->MainRoute()->SplineInstances();
    return static_cast<int>(std::ranges::count(rows, color, &BlockRowController::Color));
}

// Reads the shooter data without a test, so it is meant for elements that hold a shooter, such as
// the accepted ones.
int Demand(const GridElement* element) {
    return RowsOnBelt(element->gridData.shooterData->color);
}

bool HasWork(const QueueElement* slot) {
    const ShooterController* shooter = slot->Shooter();
    if (!shooter) return false;
    // A shooter still on its way to the deck is work whatever its colour. Once there, it is work
    // only while it may shoot and has a row to shoot at.
    return !shooter->IsInDeck || (shooter->AllowShoot && RowsOnBelt(shooter->Color()) > 0);
}

bool AreRefillsDue() {
    const SplineController& routes = *Level().SplineController();
    const auto hasRows = [](const SplineRounter* lane) { return !lane->SplineInstances().empty(); };
    const auto isRefilling = [](const BlockRowController* row) { return row->IsTransfering; };
    // Empty places alone are not enough: there must also be a row to come, either waiting in a
    // side lane or already transferring on the main route.
    return GameController::Instance()->CountRowEmpty() > 0 &&
           (std::ranges::any_of(routes.SidesRoute(), hasRows) ||
            std::ranges::any_of(routes.MainRoute()->SplineInstances(), isRefilling));
}

// The rules must accept the element, and a ray through its cell must hit that very element and not
// something in front. CellPlace throws for a rim cell, so callers pass cells within the board.
bool WouldMove(const GridElement* element) {
    const bool isMoveShooter = GameController::Instance()->CurrentBooster() == BOOSTER_STATE::MOVE_SHOOTER;
    return element && InputManager::IsAccepted(*element, isMoveShooter) &&
           InputManager::Instance()->TryRaycastElement(CellPlace(CellOf(*element))) == element;
}

void Take(Session& session, Cell cell) {
    // Looked up on each call, since the shooter in a cell can change during the wait.
    const auto standing = [cell] { return Grid().ElementAt({cell.row, cell.column}); };
    // An interruption ends the wait as well, so a true result does not yet mean that the shooter
    // can move. The checks below sort that out.
    const bool isReady = session.RunUntil([&] { return IsInterrupted() || WouldMove(standing()); }, UNBLOCK_SECONDS);
    if (!Level().IsPlaying()) throw DriveError("the level is lost");

    // Fetched before the tap, because afterwards the cell may be empty or hold another shooter,
    // and the question is whether this one left the board.
    const Ref<GridElement> element = standing();
    TapCell(session, cell);
    if (!isReady || !element || element->IsOnBoard()) {
        throw DriveError(fmt::format("the tap on row {}, column {} moved nothing", cell.row, cell.column));
    }
    Settle(session);
}

/// Does what a tutorial's hand asks, for as long as there is one. The shooters that this takes off the board are struck
/// from `taps`.
void FollowTutorial(Session& session, std::vector<Cell>& taps) {
    while (const Node* target = TutorialManager::Instance()->Target()) {
        const TutorialStep* step = TutorialManager::Instance()->CurrentStep();
        if (const auto* element = target->Get<GridElement>()) {
            const ConnectedShooter* pair = element->ConnectedShooter();
            // Connected shooters are matched by either cell, so it does not matter which of the
            // two the recorded order names. Without a partner both entries are the same cell. At
            // most one tap is struck, the earliest that matches.
            const std::array cells{CellOf(*element), CellOf(pair ? *pair->ConnectedElement() : *element)};
            if (const auto tap = std::ranges::find_first_of(taps, cells); tap != taps.end()) taps.erase(tap);
            TapCell(session, cells.front());
        } else if (const auto* slot = target->Get<QueueElement>()) {
            session.Tap(PlaceOf(*slot->Shooter()));
        } else {
            session.Press("TutorialManager.NextStep");
        }
        // Compared straight after the action. Without this test, a step that ignores the tap would
        // keep the loop going for ever.
        if (TutorialManager::Instance()->CurrentStep() == step) throw DriveError("the tutorial does not go on");
        Settle(session);
    }
}

}  // namespace

bool IsTakingTaps() {
    const LevelController* level = LoadedLevel();
    if (!level || !level->IsPlaying() || UIManager::Instance()->IsInputBlocked()) return false;
    const auto popups = OpenPopups();
    // The map holds the prompt at most once. No popup gives 0 == 0 and the prompt alone 1 == 1,
    // but the prompt with another gives 2 == 1, so taps are refused.
    return popups.size() == popups.count(RATING_PROMPT);
}

void UntilPlaying(Session& session) {
    session.Await(IsTakingTaps, "a level to take taps");
}

Cell CellOf(const GridElement& element) {
    return {element.gridData.row, element.gridData.column};
}

Vec2 CellPlace(Cell cell) {
    const Cell size = BoardSize();
    if (!IsWithin(cell, size)) {
        throw DriveError(fmt::format("the board has no row {}, column {}", cell.row, cell.column));
    }
    // The cell's position is in the grid's own space, so it goes through the world to the screen.
    // The result counts Y from the bottom, as Session::Tap expects.
    return Camera::Main()->WorldToScreen(Grid().Self().ToWorld(CellPosition(cell, size.column)));
}

Vec2 PlaceOf(const ShooterController& shooter) {
    const Node& node = shooter.Self();
    // Aims at the middle of the collider, which may lie away from the node's origin.
    return Camera::Main()->WorldToScreen(node.ToWorld(node.Get<BoxCollider>()->Center));
}

void TapCell(Session& session, Cell cell) {
    session.RequireRunning();
    session.Tap(CellPlace(cell));
}

void TapSlot(Session& session, int slot) {
    session.RequireRunning();
    const auto& slots = Grid().QueueElements;
    // The bounds are tested before the slot is read, so a number outside the deck ends in the same
    // error as an empty slot.
    const ShooterController* shooter = slot >= 0 && slot < std::ssize(slots) ? slots[slot]->Shooter() : nullptr;
    if (!shooter) throw DriveError(fmt::format("no shooter stands in slot {}", slot));
    session.Tap(PlaceOf(*shooter));
}

std::vector<GridElement*> BoardElements() {
    const Cell size = BoardSize();
    std::vector<GridElement*> elements;
    for (GridElement* element : Grid().GridElements) {
        if (IsWithin(CellOf(*element), size)) elements.push_back(element);
    }
    return elements;
}

std::vector<GridElement*> AcceptedElements() {
    std::vector<GridElement*> elements = BoardElements();
    std::erase_if(elements, std::not_fn(WouldMove));
    return elements;
}

// A tutorial's target overrides the recorded order. One that is neither a board element nor a
// filled slot gives nothing, as there is no shooter to tap.
std::optional<Vec2> GoodPlace() {
    if (const Node* target = TutorialManager::Instance()->Target()) {
        if (const auto* element = target->Get<GridElement>()) return CellPlace(CellOf(*element));
        const auto* slot = target->Get<QueueElement>();
        return slot && slot->Shooter() ? std::optional(PlaceOf(*slot->Shooter())) : std::nullopt;
    }
    const std::vector<GridElement*> accepted = AcceptedElements();
    if (accepted.empty()) return std::nullopt;
    const std::vector<Cell>& order = Level().Self().Get<RecordedSolution>()->Taps;
    const auto rank = [&order](const GridElement* element) {
        // Pairs compare by their first part, and false sorts before true, so a wanted colour beats
        // an earlier place in the order: (false, 2) wins over (true, 0). A cell that the order
        // lacks ranks after all those it has.
        return std::pair(Demand(element) == 0, std::ranges::find(order, CellOf(*element)) - order.begin());
    };
    return CellPlace(CellOf(*std::ranges::min(accepted, {}, rank)));
}

std::optional<Cell> WorstTap() {
    const std::vector<GridElement*> accepted = AcceptedElements();
    if (accepted.empty()) return std::nullopt;
    // With demands of 4, 0 and 2 the second is taken. Among equals the first in board order wins.
    return CellOf(*std::ranges::min(accepted, {}, Demand));
}

bool IsAtRest() {
    return !GameController::Instance()->IsUsingSuperBooster && std::ranges::none_of(Grid().QueueElements, HasWork) &&
           !AreRefillsDue();
}

void Settle(Session& session) {
    session.RequireRunning();
    // Called only for its exception: without it, a missing level would count as an interruption
    // and the wait would end quietly.
    Level();
    session.Await([] { return IsInterrupted() || IsAtRest(); }, "the deck to finish shooting");
    // With no room for one more shooter the level may be about to be lost, so it gets time for
    // that test. Running out of time is fine, hence the ignored result.
    if (!IsInterrupted() && !Grid().CanContain(1)) std::ignore = session.RunUntil(IsInterrupted, LOSE_TEST_SECONDS);
}

void PlayOrder(Session& session, std::span<const Cell> taps) {
    BeginPlaying(session);
    std::vector<Cell> left(taps.begin(), taps.end());
    // The tutorial is followed before the first tap and after each one, and may itself empty the
    // list. With no taps given, only the tutorial is played.
    for (FollowTutorial(session, left); !left.empty(); FollowTutorial(session, left)) {
        Take(session, left.front());
        left.erase(left.begin());
    }
}

void Solve(Session& session) {
    UntilPlaying(session);
    // A copy, so the order does not hang on the level staying loaded.
    const std::vector<Cell> taps = Level().Self().Get<RecordedSolution>()->Taps;
    if (taps.empty()) throw DriveError("the level has no recorded order");

    const int played = UserData::CurrentLevel();
    PlayOrder(session, taps);
    // LoadedLevel is asked first because Level would throw if the level has already gone.
    if (LoadedLevel() && !Level().Shooters().empty()) throw DriveError("the recorded order does not win the level");
    session.Await([played] { return UserData::UnlockedLevel() > played; }, "the win");
    AwaitPopupsAtRest(session);
}

void Misplay(Session& session) {
    // The empty order just waits for play to begin and gets any tutorial out of the way.
    PlayOrder(session, {});
    while (Level().IsPlaying()) {
        if (Level().Shooters().empty()) throw DriveError("the level was won");
        // Having no tap is not yet a fault: a shooter may be about to come free, or the lose test
        // about to run.
        const auto canGoOn = [] { return !Level().IsPlaying() || !AcceptedElements().empty(); };
        if (!session.RunUntil(canGoOn, LOSE_TEST_SECONDS))
            throw DriveError("no tap is left, yet the level is not lost");
        // The wait may have ended because the level did, so this is asked again. If it is still
        // playing, a tap was found, and value() has something to return.
        if (Level().IsPlaying()) Take(session, WorstTap().value());
    }
    AwaitPopupsAtRest(session);
}

}  // namespace tindrel::LevelPlay
