/*
 * Works a live editor through X pointer and key events, then checks its document, its saved file
 * and its shortened text. Designer sends an action to its virtual display and runs editor frames
 * until ImGui shows that the action arrived, so steps cannot overtake each other. Widgets and
 * cells are given by name or index, and their places are looked up just before the click.
 */
#include "editor/editor.h"

#include <cstdlib>

#include <SDL_scancode.h>

#include "devtools/editor/editor_assets.h"
#include "drive/level_play.h"
#include "gameplay/board/grid_element.h"
#include "support/game_fixture.h"
#include "support/virtual_display.h"

namespace tindrel {
namespace {

/// Works the editor with the X server's own pointer and keys. Each step waits until the editor has seen it, so the
/// speed of the machine does not matter.
class Designer {
public:
    // ImGui lays out widgets only while frames run, so two pass before a test can ask for a place.
    explicit Designer(const std::filesystem::path& assets) : editor({.assets = assets}) { RunFrames(2); }

    void Await(const std::function<bool()>& condition, std::string_view what) {
        constexpr int FRAMES_OF_PATIENCE = 1200;
        int frames = 0;
        // The condition is tested first and only a failed test adds to the count, so success on
        // the 1200th test still counts as success.
        editor.Run([&] { return condition() || ++frames == FRAMES_OF_PATIENCE; });
        if (frames == FRAMES_OF_PATIENCE) throw std::runtime_error(fmt::format("still waiting for {}", what));
    }

    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        Do("mousedown 1", [] { return ImGui::GetIO().MouseDown[0]; });
        if (to != from) MoveTo(to);
        Do("mouseup 1", [] { return !ImGui::GetIO().MouseDown[0]; });
        // The release has only just been seen; one more frame lets its effect show before the next
        // place is looked up.
        RunFrames(1);
    }

    void Click(Vec2 point) { Drag(point, point); }
    void Press(std::initializer_list<const char*> widgets) {
        for (const char* widget : widgets) Click(editor.Gui().PlaceOf(widget));
    }
    Vec2 PlaceOf(Cell cell) const { return ViewOverlay::CellPlace(editor.Document().Current().level, cell); }

    /// Events arrive in order, so the text is there once a key that is pressed after it is.
    void Enter(const std::string& text) {
        // F1 is held down, not tapped, so that it is still down whenever a frame looks. The text
        // goes into a shell line unquoted, so it must be a plain word.
        Do(fmt::format("type {} && xdotool key Return keydown F1", text),
           [] { return ImGui::IsKeyDown(SDL_SCANCODE_F1); });
        // Without the release, the next Enter would find F1 already down and return before its
        // text had arrived.
        Do("keyup F1", [] { return !ImGui::IsKeyDown(SDL_SCANCODE_F1); });
    }

    void Do(const std::string& action, const std::function<bool()>& hasArrived) {
        display.Do(action);
        Await(hasArrived, action);
    }

    // Members are built in this order and destroyed in reverse, so the display is there before the
    // editor and outlives it.
    VirtualDisplay display{{1280, 860}};
    Editor editor;

private:
    void RunFrames(int count) {
        // The count drops before it is compared, so it must start at 1 or more; 0 would step past
        // the end.
        editor.Run([&count] { return --count == 0; });
    }

    // Whole pixels make the exact comparison below reachable, since the pointer cannot rest on a
    // fraction.
    void MoveTo(glm::ivec2 point) {
        Do(fmt::format("mousemove {} {}", point.x, point.y),
           [point] { return FromIm(ImGui::GetIO().MousePos) == Vec2(point); });
    }
};

using EditorTest = GameFixture;

TEST_F(EditorTest, ALevelPaintedWithRealClicksIsTriedSavedAndWonInTheGame) {
    {
        // The inner block ends the editor and its display before the file is read and the game
        // launched.
        Designer designer(PrepareForEditing(assets));
        designer.Press({"Rows.2", "Columns.3", "Generate", "Brush.RED"});
        designer.Drag(designer.PlaceOf({0, 0}), designer.PlaceOf({1, 0}));
        designer.Press({"Ice"});
        designer.Click(designer.PlaceOf({1, 1}));
        designer.Press({"Tunnel"});
        designer.Click(designer.PlaceOf({1, 2}));
        designer.Press({"Add.GREEN", "Pair"});
        designer.Click(designer.PlaceOf({0, 0}));
        designer.Click(designer.PlaceOf({0, 1}));

        designer.Press({"Speed.3", "Try"});
        designer.Await(LevelPlay::IsTakingTaps, "the try to begin");
        designer.Click(designer.PlaceOf({0, 0}));
        // The 2 by 3 board is full with six elements. One tap on the pair takes both its shooters,
        // which leaves four.
        designer.Await([] { return LevelPlay::BoardElements().size() == 4; }, "the pair to leave");
        designer.Press({"Stop", "Name"});

        designer.Enter("Level03");
        ASSERT_EQ(designer.editor.Document().Name(), "Level03");

        designer.Press({"Hard", "Save"});
        EXPECT_FALSE(designer.editor.Document().IsModified());
    }

    // Columns are padded to their widest word: Ye fills the ten characters of Re:ice=100 below it,
    // and one more space separates the next column.
    EXPECT_THAT(
        ReadFile(assets.Path() / "levels/Level03.json").value(),
        testing::AllOf(testing::HasSubstr("\"Re Ye         Ye\""), testing::HasSubstr("\"Re Re:ice=100 up:Re,Gr\"")));
    Run("set CurrentLevel 3\n set UnlockLevel 3\n remote direct_to_gameplay_min_level 3\n launch\n until playing");
    // Six again: the pair that left during the try was not lost from the saved level.
    EXPECT_EQ(LevelPlay::BoardElements().size(), 6);
    Run("solve");
    EXPECT_EQ(Get("UnlockLevel"), "4");
}

TEST_F(EditorTest, TheBeltIsBuiltFromItsMarkersByTheCommandOfThatName) {
    Designer designer(PrepareForEditing(assets));
    designer.Press({"Generate"});
    const std::size_t markers = designer.editor.Document().Current().belt.markers.size();
    designer.Press({"Reshape", "Keep 1 in.2", "Build Spline From Points"});
    // The first marker is kept and then every second one, so an odd count rounds up: 5 markers
    // become 3.
    EXPECT_EQ(designer.editor.Document().Current().belt.markers.size(), (markers + 1) / 2);
}

TEST_F(EditorTest, ALongTextIsShortenedInTheMiddleToTheLinesThatItMayTake) {
    // Never used by name, but text can be measured only while the editor's ImGui context and font
    // exist.
    const Designer designer(PrepareForEditing(assets));
    constexpr float WIDTH = 400;
    constexpr std::string_view END = " is unknown.";
    // One letter takes one byte in UTF-8 and the other two, so a cut through the middle of a
    // character would fail the match around the dots.
    for (const std::string letter : {"x", "\u00e9"}) {
        std::string text = "Not opened. ";
        for (int count = 0; count < 20'000; ++count) text += letter;
        text += END;
        const std::string shown = Gui::Shortened(text, WIDTH, 2);
        EXPECT_THAT(shown, testing::AllOf(testing::StartsWith("Not opened. " + letter),
                                          testing::HasSubstr(fmt::format("{0}...{0}", letter)),
                                          testing::EndsWith(letter + std::string(END))));
        EXPECT_LE(ImGui::CalcTextSize(shown.c_str(), nullptr, false, WIDTH).y, 2 * ImGui::GetTextLineHeight());
    }
    EXPECT_EQ(Gui::Shortened("Saved Level03.", WIDTH, 1), "Saved Level03.");
}

}  // namespace
}  // namespace tindrel
