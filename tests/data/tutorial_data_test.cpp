/*
 * Parses small tutorial texts and checks the defaults of the step fields and the messages of
 * refused steps.
 */
#include "data/tutorial_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/json_reader.h"

namespace tindrel {
namespace {

using STEP_TYPE = TutorialStep::STEP_TYPE;
using testing::ElementsAre;
using testing::FieldsAre;

// Puts the steps, unescaped, into a single tutorial with index 3. A text may therefore close that
// tutorial and open another, which is how the last faulty row below gets a repeated index.
std::vector<TutorialData> Read(const std::string& steps) {
    return ReadTutorials(JsonReader::Parse(R"({"tutorials": [{"index": 3, "steps": [)" + steps + "]}]}", "t.json"));
}

TEST(TutorialDataTest, ReadsStepsWithTheirDefaults) {
    // The second step gives neither item nor bonus, so it must come back with item 0 and bonus -1.
    EXPECT_THAT(Read(R"({"type": "LINK", "item": 1, "bonus": 2, "text": "Both"}, {"type": "HOLDER", "text": ""})"),
                ElementsAre(FieldsAre(3, ElementsAre(FieldsAre("Both", STEP_TYPE::LINK, 1, 2),
                                                     FieldsAre("", STEP_TYPE::HOLDER, 0, -1)))));
}

TEST(TutorialDataTest, RefusesAStepThatCouldNeverBePassed) {
    const std::pair<std::string, std::string> faults[] = {
        {R"({"type": "SWIPE", "text": ""})", "tutorials[0].steps[0].type has the unknown value"},
        {R"({"type": "ITEM", "text": ""})", "lacks the field \"item\""},
        {R"({"type": "BOOSTER", "item": 3, "text": ""})", "from 0 to 2"},
        {R"(]}, {"index": 3, "steps": [)", "tutorials[1] repeats the index"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&fault] { Read(fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace tindrel
