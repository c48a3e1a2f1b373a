/*
 * Writes a level as JSON laid out for people to read, with aligned board columns and several
 * entries to a line. Small helpers turn each part into lines of finished JSON text, and
 * FormatLevelFile joins them under their keys in a fixed order. WriteLevelFile adds the check and
 * the replacement on disk.
 */
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/level_file.h"
#include "data/level_notation.h"
#include "data/replace_file.h"

namespace tindrel {
namespace {

using Texts = std::vector<std::string>;

constexpr size_t GROUPS_PER_LINE = 20;
constexpr size_t TAPS_PER_LINE = 12;

// Gives a JSON string with its quotes and escapes. Invalid UTF-8 is replaced, where the library's
// default would throw.
std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Format(Cell cell) {
    return fmt::format("[{},{}]", cell.row, cell.column);
}

/// A JSON list with one entry on each line.
std::string Block(const Texts& lines) {
    return fmt::format("[\n    {}\n  ]", fmt::join(lines, ",\n    "));
}

Texts BoardLines(const LevelFile& level) {
    Texts lines(level.rows);
    for (int column = 0; column < level.columns; ++column) {
        // Each column starts one space after the longest line so far. If column 0 holds "Re" and
        // "Gr:ice=50", the lengths are 2 and 9, so column 1 starts at 10 in every row.
        const size_t start = column == 0 ? 0 : std::ranges::max(lines, {}, &std::string::size).size() + 1;
        for (int row = 0; row < level.rows; ++row) {
            const LevelElement* element = level.At({row, column});
            lines[row].resize(start, ' ');
            lines[row] += element ? LevelNotation::Format(*element) : std::string(LevelNotation::EMPTY_CELL);
        }
    }
    // Quoting waits until the columns stand, so that the widths are measured on the bare words.
    std::ranges::transform(lines, lines.begin(), Quoted);
    return lines;
}

/// The main loop and each lane begin a new line.
Texts GroupLines(const LevelFile& level) {
    std::vector<int> laneStarts = {level.data.CountMainRow};
    // Running totals of rows: a main loop of 40 and lanes of 10 and 20 give 40, 50 and 70. The
    // last total closes the final line, so the counts must add up to the rows of all groups.
    for (const int rows : level.data.CountSideRows) laneStarts.push_back(laneStarts.back() + rows);

    Texts lines;
    Texts words;
    int row = 0;
    for (const BulletData& group : level.groups) {
        words.push_back(LevelNotation::Format(group));
        row += Configs::MAX_BLOCK_ROW_IN_GROUP;
        if (words.size() == GROUPS_PER_LINE || std::ranges::count(laneStarts, row) > 0) {
            lines.push_back(fmt::format("\"{}\"", fmt::join(words, " ")));
            words.clear();
        }
    }
    return lines;
}

Texts PairLines(const LevelFile& level) {
    Texts lines;
    for (const LinkedPair& pair : level.pairs)
        lines.push_back(fmt::format("[{}, {}]", Format(pair.first), Format(pair.second)));
    return lines;
}

Texts LockLines(const LevelFile& level) {
    Texts lines;
    for (const KeyAndLock& lock : level.locks) {
        // Doubled braces are how the format string writes a single literal brace.
        lines.push_back(fmt::format(R"({{"key": {}, "lock": {}, "color": "{}"}})", Format(lock.key), Format(lock.lock),
                                    LevelNotation::Format(lock.color)));
    }
    return lines;
}

Texts SolutionLines(const LevelFile& level) {
    Texts lines;
    for (size_t index = 0; index < level.solution.size(); ++index) {
        const std::string tap = Format(level.solution[index]);
        // Index 0 always opens a line, so there is a last line to append to in the other branch.
        if (index % TAPS_PER_LINE == 0) {
            lines.push_back(tap);
        } else {
            lines.back() += ", " + tap;
        }
    }
    return lines;
}

}  // namespace

std::string FormatLevelFile(const LevelFile& level) {
    Texts fields;
    // The value goes in as it is, so text must already be JSON, which is why strings pass through
    // Quoted first.
    const auto add = [&fields](std::string_view key, const auto& value) {
        fields.push_back(fmt::format("  \"{}\": {}", key, value));
    };
    const auto addBlock = [&add](std::string_view key, const Texts& lines) {
        // A part without lines leaves out its key altogether; the reader takes pairs, locks and
        // solution as optional.
        if (!lines.empty()) add(key, Block(lines));
    };

    add("difficulty", Quoted(ToString(level.difficulty)));
    if (level.tutorial != LevelFile::NO_TUTORIAL) add("tutorial", level.tutorial);
    add("belt", Quoted(level.belt));
    add("slots", level.slots);
    addBlock("board", BoardLines(level));
    addBlock("pairs", PairLines(level));
    addBlock("locks", LockLines(level));
    add("mainRows", level.data.CountMainRow);
    add("laneRows", fmt::format("[{}]", fmt::join(level.data.CountSideRows, ", ")));
    addBlock("groups", GroupLines(level));
    addBlock("solution", SolutionLines(level));
    return fmt::format("{{\n{}\n}}\n", fmt::join(fields, ",\n"));
}

void WriteLevelFile(const LevelFile& level, const std::filesystem::path& file) {
    // The check runs before anything is written, so a level that it throws on leaves the old file
    // untouched.
    CheckLevel(level, file.filename().string());
    ReplaceFile(file, FormatLevelFile(level));
}

}  // namespace tindrel
