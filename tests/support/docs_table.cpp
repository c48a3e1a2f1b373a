#include "support/docs_table.h"

#include <filesystem>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/assets.h"

namespace tindrel {
namespace {

/// The text with every HTML comment taken out. One left open runs to the end, as it does when rendered.
std::string WithoutComments(std::string_view markdown) {
    std::string text;
    for (std::size_t at = 0; at < markdown.size();) {
        const std::size_t opening = markdown.find("<!--", at);
        text += markdown.substr(at, opening - at);
        if (opening == markdown.npos) break;
        const std::size_t closing = markdown.find("-->", opening + 4);
        at = closing == markdown.npos ? markdown.npos : closing + 3;
    }
    return text;
}

bool IsRow(std::string_view line) {
    return line.starts_with('|');
}

/// The line under a table's head: "|---|:--:|".
bool IsDelimiterRow(const std::string& line) {
    static const std::regex DELIMITER(R"(\|(\s*:?-+:?\s*\|)+\s*)");
    return std::regex_match(line, DELIMITER);
}

/// From the opening bar up to the next bar that is not escaped.
std::string_view FirstCell(std::string_view row) {
    for (std::size_t at = 1; at < row.size(); ++at) {
        if (row[at] == '|' && row[at - 1] != '\\') return row.substr(1, at - 1);
    }
    return row.substr(1);
}

/// Whether the row holds anything past its first cell.
bool SaysMore(std::string_view row, std::string_view firstCell) {
    const std::string_view rest = row.substr(1 + firstCell.size());
    return rest.find_first_not_of(" \t|") != rest.npos;
}

/// The level of a heading that starts at this line, 0 for none: "# " or "## " before its text, or its text over a
/// line of "=" or "-". A line of "-" under a row is no heading.
int HeadingLevel(const std::vector<std::string>& lines, std::size_t index) {
    static const std::regex ATX(R"((#{1,6})\s.*)");
    static const std::regex UNDERLINE(R"((=+|-+)\s*)");
    std::smatch match;
    const std::string& line = lines[index];
    if (std::regex_match(line, match, ATX)) return static_cast<int>(match[1].length());
    const bool isText = !line.empty() && line.find_first_not_of(" \t") != line.npos && !IsRow(line);
    if (isText && index + 1 < lines.size() && std::regex_match(lines[index + 1], match, UNDERLINE)) {
        return match[1].str().front() == '=' ? 1 : 2;
    }
    return 0;
}

/// The text of a heading at this line.
std::string_view HeadingText(std::string_view line) {
    if (!line.starts_with('#')) return line;
    line.remove_prefix(line.find(' ') + 1);
    return line;
}

}  // namespace

std::vector<std::vector<std::string>> FirstCellWords(std::string_view markdown, std::string_view heading) {
    std::vector<std::string> lines;
    std::istringstream text(WithoutComments(markdown));
    for (std::string line; std::getline(text, line);) lines.push_back(line);

    std::vector<std::vector<std::string>> cells;
    const std::regex quoted("`([^`]+)`");
    bool isInSection = false;
    bool isFenced = false;
    bool isInTable = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (line.starts_with("```") || line.starts_with("~~~")) {
            isFenced = !isFenced;
            isInTable = false;
            continue;
        }
        if (isFenced) continue;
        // A heading of the first or second level starts another section; one below it is part of this one.
        if (const int level = HeadingLevel(lines, index); level == 1 || level == 2) {
            isInSection = level == 2 && HeadingText(line) == heading;
        }
        if (!IsRow(line)) {
            isInTable = false;
            continue;
        }
        if (!isInTable) {
            // A row opens a table only as its head, over the delimiter row.
            isInTable = index + 1 < lines.size() && IsDelimiterRow(lines[index + 1]);
            if (isInTable) ++index;
            continue;
        }
        if (!isInSection) continue;
        const std::string firstCell(FirstCell(line));
        if (!SaysMore(line, firstCell)) continue;
        std::vector<std::string>& words = cells.emplace_back();
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), quoted), end; it != end; ++it) {
            words.push_back((*it)[1]);
        }
    }
    return cells;
}

std::vector<std::vector<std::string>> FirstCellWordsOfDoc(std::string_view doc, std::string_view heading) {
    const std::optional<std::string> text = ReadFile(std::filesystem::path(TINDREL_TEST_DIR).parent_path() / doc);
    EXPECT_TRUE(text) << "cannot read " << doc;
    return FirstCellWords(text.value_or(""), heading);
}

std::vector<std::string> FirstColumnWords(std::string_view doc, std::string_view heading) {
    std::vector<std::string> words;
    for (const std::vector<std::string>& cell : FirstCellWordsOfDoc(doc, heading)) {
        words.insert(words.end(), cell.begin(), cell.end());
    }
    return words;
}

}  // namespace tindrel
