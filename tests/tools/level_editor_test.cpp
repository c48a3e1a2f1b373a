/*
 * Drives a level editor through a text field and a level-building function, checking the time
 * scale that typed text leaves and where a generated level ends up.
 */
#include "tools/level_editor.h"

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "gameplay/flow/level_controller.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

class LevelEditorTest : public EngineFixture {
protected:
    static LevelController& BuildStrayLevel(Node& root) {
        // Starts the level off the origin and inactive, so the placement test passes only if the
        // editor resets both.
        root.SetLocalPosition({1, 2, 3}).SetActive(false);
        return root.Add<LevelController>(LevelController::Parts{});
    }

    // Declaration order matters: input is built from node, and editor from both.
    Node& node = NewNode();
    TextField& input = node.Add<TextField>(node.AddChild().Add<Label>("", TextStyle{}), nullptr);
    LevelEditor& editor = node.Add<LevelEditor>(LevelEditor::Parts{.levelTemplete = BuildStrayLevel, .input = input});
};

TEST_F(LevelEditorTest, OnlyAWholeNumberFromZeroUpSetsTheSpeed) {
    // "3" comes first so that the two rejected texts can be seen to leave the scale at 3.
    for (const char* text : {"3", "fast", "-2"}) {
        input.SetText(text);
        editor.CheckSpeed();
        EXPECT_EQ(Time::Scale(), 3) << text;
    }
    EXPECT_EQ(Logged("\"fast\""), 1);
}

TEST_F(LevelEditorTest, TheNewLevelStandsActiveAtTheOriginBehindItsSiblings) {
    const Node& level = editor.GenerateLevelTemplate().Self();
    EXPECT_TRUE(level.IsActive());
    EXPECT_EQ(level.Position(), Vec3(0));
    EXPECT_EQ(World::Get().SceneRoot().Children().back(), &level);
}

}  // namespace
}  // namespace tindrel
