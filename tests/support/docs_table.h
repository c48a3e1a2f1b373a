#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// The words in backquotes in the first cell of each row of the tables under the heading "## `heading`", up to the
/// next heading of the first or second level however it is written, row by row and in the order they stand, read as
/// the Markdown renders: what an HTML comment or a fenced block holds is no part of it, nor is a line that is no row of
/// a table, nor the table's head. A row that says nothing past its first cell is left out.
std::vector<std::vector<std::string>> FirstCellWords(std::string_view markdown, std::string_view heading);

/// The same of one of the project's docs, such as "docs/level-format.md". A doc that cannot be read fails the test that
/// asks.
std::vector<std::vector<std::string>> FirstCellWordsOfDoc(std::string_view doc, std::string_view heading);

/// The words of all those first cells, in order.
std::vector<std::string> FirstColumnWords(std::string_view doc, std::string_view heading);

}  // namespace tindrel
