/*
 * Turns a Sketch into a level file, brings the game into that level, and gives tests short ways to
 * read and tap it. Play is the usual path: Write stores the file, Enter launches the game or
 * reloads the level, and the wait ends when play has begun. The lookups throw when there is
 * nothing to find, so a wrong assumption in a test fails with a message.
 */
#include "gameplay/level_fixture.h"

#include "data/level_notation.h"
#include "engine/scene/scenes.h"

namespace tindrel {
namespace {

LevelFile ToLevel(const Sketch& sketch) {
    LevelFile level{.belt = "egg", .slots = sketch.slots, .pairs = sketch.pairs, .locks = sketch.locks};
    for (const std::string& line : sketch.board) {
        // Counted anew for each line, so the last line decides the width of the level.
        level.columns = 0;
        for (const std::string_view word : LevelNotation::Words(line)) {
            const Cell cell{level.rows, level.columns++};
            // An empty cell has already used up its column number, so the elements after it keep
            // their places.
            if (word == LevelNotation::EMPTY_CELL) continue;
            level.elements.emplace_back(LevelNotation::ParseElement(word).value()).cell = cell;
        }
        ++level.rows;
    }

    for (const std::string_view word : LevelNotation::Words(sketch.groups)) {
        level.groups.push_back(LevelNotation::ParseGroup(word).value());
    }
    // Shooters "Re Gr" give the groups Re Re Gr Gr, which is 40 rows at ten a group.
    if (level.groups.empty()) {
        for (const Configs::COLOR color : level.ShooterColors()) {
            level.groups.insert(level.groups.end(), LevelFile::GROUPS_PER_SHOOTER, {color, false});
        }
    }
    const int allRows = static_cast<int>(level.groups.size()) * Configs::MAX_BLOCK_ROW_IN_GROUP;
    level.data = {sketch.laneRows.empty() ? allRows : sketch.mainRows, sketch.laneRows};
    return level;
}

template <class T>
T& Required(T* found, const char* what) {
    if (!found) throw std::logic_error(what);
    return *found;
}

}  // namespace

LevelFixture::LevelFixture() {
    options.framesPerSecond = 30;
}

void LevelFixture::Write(const Sketch& sketch, const std::string& address) {
    const LevelFile level = ToLevel(sketch);
    // Checks the level before it is stored. A test that wants a broken file has to write the asset
    // itself.
    CheckLevel(level, address);
    assets.Write("levels/" + address + ".json", FormatLevelFile(level));
}

void LevelFixture::Enter() {
    if (Game().IsRunning()) {
        // A running game keeps its services and settings; only the level is loaded again, and the
        // call does not wait for it.
        Controller().LoadLevel(false);
        return;
    }
    // Progress that a test has stored beforehand is kept, and so is a belt speed set through
    // Remote, since try_emplace does not overwrite.
    if (Get(Configs::UNLOCKED_LEVEL).empty()) Game().Store().SetInt(Configs::UNLOCKED_LEVEL, LEVEL);
    Game().Store().SetInt("TUTORIAL_COMPLETED_1", 1);
    Services().remote.values.try_emplace("belt_speed", "20");
    Remote("direct_to_gameplay_min_level", "9999");
    Game().Launch();
    LevelPopups::Connect(popups);
    Game().Await([] { return Scenes::Get().ActiveName() == "MAIN"; }, "the gameplay scene");
}

void LevelFixture::Play(const Sketch& sketch) {
    Write(sketch);
    Enter();
    LevelPlay::UntilPlaying(Game());
}

LevelController& LevelFixture::Level() {
    return Required(LoadedLevel(), "no level is loaded");
}

const std::vector<Ref<BlockRowController>>& LevelFixture::MainRows() {
    return Level().SplineController()->MainRoute()->SplineInstances();
}

int LevelFixture::RowsOf(COLOR color) {
    // An emptied row does not count for its former colour: with 19 of 20 red rows shot, the answer
    // is 1.
    return static_cast<int>(std::ranges::count(MainRows(), color, &BlockRowController::Color));
}

GridElement& LevelFixture::At(int row, int column) {
    return Required(Grid().ElementAt({row, column}), "the cell is empty");
}

std::string LevelFixture::Deck() {
    std::string deck;
    for (const QueueElement* slot : Grid().QueueElements) {
        deck += deck.empty() ? "" : " ";
        deck += slot->Shooter() ? LevelNotation::Format(slot->Shooter()->Color()) : LevelNotation::EMPTY_CELL;
    }
    return deck;
}

bool LevelFixture::Tap(int row, int column) {
    // Taken before the tap, because At throws once the cell is empty.
    const GridElement& element = At(row, column);
    LevelPlay::TapCell(Game(), {row, column});
    return !element.IsOnBoard();
}

void LevelFixture::HoldFire(bool isHeld) {
    // Reaches only the shooters of the level loaded now; a reload brings new ones.
    for (ShooterController* shooter : Level().Shooters()) shooter->AllowShoot = !isHeld;
}

void LevelFixture::AwaitPopup() {
    // Returns at once if a popup was logged earlier, since the log is not emptied between levels.
    Game().Await([this] { return !popups.shown.empty(); }, "a popup");
}

}  // namespace tindrel
