#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// The words in backquotes in the first column of the table under the heading "## `heading`" of one of the project's
/// docs, such as "docs/level-format.md", in the order they stand. A doc that cannot be read fails the test that asks.
std::vector<std::string> FirstColumnWords(std::string_view doc, std::string_view heading);

}  // namespace tindrel
