#include "data/element_kinds.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace tindrel {
namespace {

TEST(ElementKindsTest, EveryKindHasOneRowThatTheToolsCanOffer) {
    std::set<std::string_view> names;
    std::set<std::string> labels;
    for (const ElementKindRow& row : ElementKinds()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(&RowOf(row.kind), &row);
        EXPECT_EQ(ParseEnum<ElementKind>(row.name), row.kind);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(labels.insert(row.brush.label).second);
        EXPECT_NE(std::string(row.brush.picture), "");
        // Whatever has no colour can be no end of a tie.
        if (!row.isShooter) {
            EXPECT_FALSE(row.takesTies);
        }
        if (row.setting == KindSetting::COUNT) {
            EXPECT_NE(std::string(row.countCaption), "");
            EXPECT_GT(row.newCount, 0);
            EXPECT_GT(row.countStep, 0);
        }
    }
    EXPECT_THROW(RowOf(static_cast<ElementKind>(ElementKinds().size())), std::logic_error);
}

}  // namespace
}  // namespace tindrel
