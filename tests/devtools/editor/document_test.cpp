/*
 * Drives the editor's document without its window: designs are drawn, painted, undone, saved and
 * opened again in a temporary folder. Tests change a copy of the current design and hand it back,
 * which also brings the belt's groups in line with the board. A brush, kept for the whole test,
 * stands for the mouse, and Workbench commands run as edits of their own. Saving is where an
 * unsound design is refused, so many checks look at the reason it gives and at the file left on
 * disk.
 */
#include "editor/document.h"

#include <gmock/gmock.h>

#include "data/level_notation.h"
#include "devtools/editor/editor_assets.h"
#include "editor/brush.h"
#include "editor/live_view.h"
#include "editor/verdict.h"
#include "editor/workbench.h"

namespace tindrel {
namespace {

using Configs::COLOR;
using testing::ElementsAre;
using testing::HasSubstr;
using Tool = Brush::Tool;

class DocumentTest : public testing::Test {
protected:
    // Works on a copy, so the document sees nothing until Apply. EndStep closes the undo step,
    // which makes each call one step for Undo.
    template <class Change>
    void Edit(const Change& change) {
        Design design = document.Current();
        change(design);
        document.Apply(design);
        document.EndStep();
    }

    /// In the words of a level file.
    void Draw(const std::vector<std::string_view>& rows) {
        Edit([&rows](Design& design) {
            design.level.elements.clear();
            design.level.rows = 0;
            for (const std::string_view row : rows) {
                // Counted afresh for each row, so the board ends up as wide as its last row. Rows
                // should have the same number of words.
                design.level.columns = 0;
                for (const std::string_view word : LevelNotation::Words(row)) {
                    std::optional<LevelElement> element = LevelNotation::ParseElement(word);
                    const Cell cell{design.level.rows, design.level.columns++};
                    // The column has been counted by now, so a word such as ".." leaves a gap and
                    // the next word still lands in its own cell.
                    if (!element) continue;
                    element->cell = cell;
                    design.Put(*element);
                }
                ++design.level.rows;
            }
        });
    }

    // Each cell is an edit of its own, and the same brush is used throughout, so it can remember
    // the first end of a tie until the next press.
    void Press(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) Edit([&](Design& design) { brush.Press(design, cell); });
    }

    const LevelFile& Level() const { return document.Current().level; }

    std::string Groups() const {
        std::vector<std::string> words;
        for (const BulletData& group : Level().groups) words.push_back(LevelNotation::Format(group));
        return fmt::format("{}", fmt::join(words, " "));
    }

    // Gives an empty text when the save succeeds, so a caller that looks for a reason fails on an
    // unexpected success. Errors other than DataError pass through.
    std::string WhyNotSaved(const std::string& name) {
        try {
            document.Save(name);
            return {};
        } catch (const DataError& error) {
            return error.what();
        }
    }

    std::string TextOf(const char* file) const { return ReadFile(folder.Path() / file).value_or(""); }

    // Must be declared before the document, which is built from the folder prepared here.
    TemporaryFolder folder;
    Document document{PrepareForEditing(folder)};
    Brush brush;
};

TEST_F(DocumentTest, TheBeltFollowsTheBoardAndKeepsItsOrder) {
    Draw({"Ye Re Gr"});
    // The belt starts as "Ye Ye Re Re Gr Gr", two groups to a shooter. Moving the last one to the
    // front gives an order that the board alone would not produce, so the later checks show
    // whether it is kept.
    Edit([](Design& design) { design.MoveGroup(5, 0); });
    EXPECT_EQ(Groups(), "Gr Ye Ye Re Re Gr");

    brush.color = COLOR::AQUA;
    Press({{0, 0}});
    EXPECT_EQ(Groups(), "Gr Aq Aq Re Re Gr");

    brush.kind = ElementKind::TUNNEL;
    Press({{0, 1}, {0, 1}, {0, 1}, {0, 1}});
    // Four presses give the tunnel four shooters. With aqua and green that makes six, so 12 groups
    // of ten rows: 80 on the loop and 20 in each lane.
    EXPECT_EQ(Level().data, (LevelData{80, {20, 20}}));

    // The loop's 80 rows hold groups 0 to 7, so these two are the last on the loop and the first
    // in a lane.
    Edit([](Design& design) { design.level.groups[7].IsHidden = design.level.groups[8].IsHidden = true; });
    EXPECT_FALSE(Level().groups[7].IsHidden) << "nothing would reveal it on the loop";
    EXPECT_TRUE(Level().groups[8].IsHidden);

    // Cuts off the tunnel and the green shooter. Their groups go with them, and the 20 rows left
    // need no lane.
    Edit([](Design& design) { design.level.columns = 1; });
    EXPECT_EQ(Groups(), "Aq Aq");
    EXPECT_EQ(Level().data, (LevelData{20, {}}));
}

TEST_F(DocumentTest, TiesTakeTwoPressesAndGoWithEitherEnd) {
    Draw({"Ye Re Gr"});
    brush.tool = Tool::PAIR;
    Press({{0, 0}, {0, 2}});
    EXPECT_TRUE(Level().pairs.empty()) << "they are no neighbours";
    // The middle shooter is first tied to the left one and then to the right one. The earlier pair
    // gives way, as a shooter may be in one pair at most.
    Press({{0, 0}, {0, 1}, {0, 2}, {0, 1}});
    EXPECT_THAT(Level().pairs, ElementsAre(LinkedPair{{0, 2}, {0, 1}}));
    Press({{0, 1}});
    EXPECT_TRUE(Level().pairs.empty());

    brush.tool = Tool::LOCK;
    Press({{0, 0}, {0, 2}});
    EXPECT_THAT(Level().locks, ElementsAre(KeyAndLock{{0, 0}, {0, 2}, brush.color}));
    brush = {.kind = ElementKind::BOX};
    Press({{0, 2}});
    EXPECT_TRUE(Level().locks.empty());
}

TEST_F(DocumentTest, AStrokeIsUndoneAsAWhole) {
    const Design blank = document.Current();
    // Applies three designs without ending the step, as a drag does, so a single Undo has to take
    // back all three cells.
    for (const int column : {0, 1, 2}) {
        Design design = document.Current();
        brush.Drag(design, {0, column});
        document.Apply(design);
    }
    document.Undo();
    EXPECT_EQ(document.Current(), blank);
    EXPECT_FALSE(document.IsModified());

    document.Redo();
    EXPECT_EQ(Level().elements.size(), 3);
    document.Undo();
    Press({{1, 1}});
    EXPECT_FALSE(document.CanRedo());
}

TEST_F(DocumentTest, ARefusedSaveSaysWhyAndLeavesTheFileAlone) {
    Draw({"Ye Re"});
    // Puts a good level on disk first. Every refused save below aims at that file or at a bad
    // name, and its text must be the same at the end.
    document.Save("Level01");
    const std::string before = TextOf("levels/Level01.json");

    const std::pair<std::vector<std::string_view>, const char*> faults[] = {
        {{"## .."}, "no piglet"},
        {{"Ye up:Re"}, "no shooter on its exit cell"},
        {{"Ye ##", "## Re"}, "walled in"},
        {{"Ye Re:chain=Gr"}, "never comes"},
    };
    for (const auto& [board, reason] : faults) {
        Draw(board);
        EXPECT_THAT(WhyNotSaved("Level01"), HasSubstr(reason));
    }

    Draw({"Ye", "Re"});
    Edit([](Design& design) {
        // Two shooters with two groups each need 40 rows, here split evenly between the loop and
        // one lane. Counts and colours still balance, so the refusal comes from the order of the
        // colours and the single slot.
        design.level.slots = 1;
        design.level.data = {20, {20}};
        std::ranges::sort(design.level.groups, std::greater{}, &BulletData::Color);
    });
    EXPECT_THAT(WhyNotSaved("Level01"), HasSubstr("deck fills up"));

    // A sound board again, so that the name is what gets the first save refused, and the blocked
    // draft the second.
    Draw({"Gr Gr"});
    EXPECT_THAT(WhyNotSaved("../data/belts"), HasSubstr("a name is made of"));
    // Writing a file below this path makes a folder of the draft's name, where the save would put
    // its own file.
    folder.Write("levels/Level01.json.draft/in the way", "");
    EXPECT_THAT(WhyNotSaved("Level01"), HasSubstr("cannot be written"));

    EXPECT_EQ(TextOf("levels/Level01.json"), before);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentTest, ALevelThatCannotBeReadLeavesTheOpenOneAlone) {
    Draw({"Ye Re"});
    folder.Write("levels/Torn.json", "{\"board\": [");
    EXPECT_THROW(document.Open("Torn"), DataError);
    EXPECT_EQ(Groups(), "Ye Ye Re Re");
}

TEST_F(DocumentTest, TheGamesLevelsAreSavedAsTheyWereOpened) {
    for (const std::string name : {"Level01", "Level13", "Level38", "Level100_easy", "Level180", "Level600"}) {
        const std::string file = fmt::format("levels/{}.json", name);
        const std::string text = ReadFile(Assets::PackagedFolder() / file).value();
        folder.Write(file, text);
        document.Open(name);
        // Applies an unchanged design. That must not mark the document as modified, even though it
        // passes through the same adjustment of the belt as a real edit.
        Edit([](Design&) {});
        EXPECT_FALSE(document.IsModified());
        document.Save(name);
        EXPECT_EQ(TextOf(file.c_str()), text);
    }
    // The names come in the order of their numbers; plain text order would put Level100_easy
    // before Level13.
    EXPECT_THAT(document.LevelNames(),
                ElementsAre("Level01", "Level13", "Level38", "Level100_easy", "Level180", "Level600"));
}

class WorkbenchTest : public DocumentTest {
protected:
    WorkbenchTest() { view.Show(document.Current()); }

    LiveView view{{540, 1080}, nullptr};
};

TEST_F(WorkbenchTest, CommandsKeepWhatIsPaintedAndItsValues) {
    Draw({"Gy:ice=75 ..        Gy:rainbow", "##        up:Wh,Br  Gy:zip=open"});
    Edit([](Design& design) { Workbench::Generate(design, COLOR::GREEN); });
    Edit(Workbench::RebuildShooterList);
    // Green has filled the empty cell. The tunnel's white and brown come last, although its cell
    // stands before the zip's in reading order.
    EXPECT_EQ(Groups(), "Gy Gy Gr Gr Gy Gy Gy Gy Wh Wh Br Br");

    Edit([](Design& design) { Workbench::DealColors(design, {COLOR::RED, COLOR::PINK}); });
    using enum COLOR;
    // Four shooters stand on the board itself and share the two colours evenly. The two in the
    // tunnel's queue keep theirs.
    EXPECT_THAT(Level().ShooterColors(), testing::UnorderedElementsAre(RED, RED, PINK, PINK, WHITE, BROWN));
    EXPECT_EQ(Level().At({0, 0})->count, 75);

    Edit(Workbench::Clear);
    EXPECT_TRUE(Level().elements.empty());
    EXPECT_EQ(Groups(), "");
}

TEST_F(WorkbenchTest, TheRebuiltListRunsFromTheFrontOfTheBoard) {
    Draw({"Ye Re", "Gr Pu"});
    Edit([](Design& design) { design.MoveGroup(7, 0); });
    Edit(Workbench::RebuildShooterList);
    EXPECT_EQ(Groups(), "Ye Ye Re Re Gr Gr Pu Pu");

    Edit([](Design& design) { Workbench::DealColors(design, {}); });
    for (const LevelElement& shooter : Level().elements) {
        // On two columns with two groups a shooter, a row takes four places: the shooter at row 1,
        // column 0 starts at 4. The formula holds whichever colours were dealt.
        EXPECT_EQ(Level().groups.at(4 * shooter.cell.row + 2 * shooter.cell.column).Color, shooter.color);
    }
}

TEST_F(WorkbenchTest, AReshapedBeltIsSavedBesideItsOriginal) {
    const BeltShapes before = document.Belts();
    const int farMarker = static_cast<int>(document.Current().belt.markers.size() / 2);
    Draw({"Ye Re"});
    Edit([](Design& design) { PullMarker(design.belt, 0, {0, 0.4f}); });
    EXPECT_THAT(WhyNotSaved("Bent"), HasSubstr("misses its firing zone"));
    // Takes back the refused shape, so the next edit starts from the original belt.
    document.Undo();

    Edit([farMarker](Design& design) {
        PullMarker(design.belt, farMarker, {0, -0.4f});
        EXPECT_FALSE(Workbench::BuildSpline(design, farMarker));
        EXPECT_TRUE(Workbench::BuildSpline(design, 1));
    });
    EXPECT_GT(document.Current().belt.mainRows, before.shapes.front().mainRows);
    document.Save("Bent");
    // Saves the same shape under a second name. The list of belts compared below must still have
    // grown by just one.
    document.Save("BentToo");

    // A second document on the same folder knows nothing of the first one's state, so what it
    // shows has come from disk.
    Document other(folder.Path());
    other.Open("BentToo");
    EXPECT_EQ(other.Current().belt, document.Current().belt);
    std::vector<BeltShape> expected = before.shapes;
    expected.push_back(document.Current().belt);
    EXPECT_EQ(other.Belts().shapes, expected);
}

TEST_F(WorkbenchTest, TheViewShowsUnsoundDesignsAndLeavesNothingBehind) {
    const auto show = [this](const std::vector<std::string_view>& board) {
        Draw(board);
        view.Show(document.Current());
        // Lets 120 frames pass, so that nodes made or dropped over time are settled before they
        // are counted.
        for (int frame = 0; frame < 120; ++frame) view.RunFrame(0.05, {540, 1080});
        return World::Get().NodeCount();
    };
    const std::size_t nodes = show({"## .."});
    EXPECT_GT(show({"up:Re Ye:hidden Gr:chain=Wh", "Co:box=9 .. left:Ye,Ye"}), nodes);
    // Shows the first board again after the fuller one: a higher count than before would mean that
    // nodes of the earlier design were left in the world.
    EXPECT_EQ(show({"## .."}), nodes);
}

}  // namespace
}  // namespace tindrel
