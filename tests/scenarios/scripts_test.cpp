// Every NAME.drive in scripts/ is a test: it must run to its end, log no error, and print exactly NAME.expected.

#include "engine/core/assets.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

std::filesystem::path ScriptFolder() {
    return std::filesystem::path(TINDREL_TEST_DIR) / "scenarios" / "scripts";
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    // The folder is read when the test program starts, so a new script becomes a test without a
    // change here.
    for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder())) {
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
    }
    // The directory gives its entries in no set order; sorting keeps the order of the tests
    // stable.
    std::ranges::sort(names);
    return names;
}

class ScenarioTest : public GameFixture, public testing::WithParamInterface<std::string> {};

TEST_P(ScenarioTest, PrintsWhatIsExpected) {
    const auto script = ReadFile(ScriptFolder() / (GetParam() + ".drive"));
    const auto expected = ReadFile(ScriptFolder() / (GetParam() + ".expected"));
    // Stops the test before either optional is read. An empty file passes, as it gives an empty
    // string and not a missing value.
    ASSERT_TRUE(script && expected) << "a script needs its .expected file, even an empty one";

    EXPECT_EQ(Run(*script), *expected);
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

// The script's name becomes part of the test's name, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, testing::ValuesIn(ScriptNames()),
                         [](const auto& script) { return script.param; });

}  // namespace
}  // namespace tindrel
