/*
 * Builds a LevelFile from JSON, whether it comes from a path or from text in memory. Both entry
 * points lead to ReadLevel, which rejects unknown fields, fills the level part by part and hands
 * the finished whole to CheckLevel. The helpers check only what one entry can show by itself, such
 * as a number's range or a row's width.
 */
#include <fmt/format.h>

#include "data/json_reader.h"
#include "data/level_file.h"
#include "data/level_notation.h"

namespace tindrel {
namespace {

// One cap serves the pairs, locks, group lines and solution taps alike.
constexpr size_t MAX_ENTRIES = LevelFile::MAX_SHOOTERS;

// The row comes first, then the column. The range is that of the largest board allowed, not of the
// board in this file.
Cell ReadCell(const JsonReader& value) {
    const std::vector<JsonReader> numbers = value.Items(2, 2);
    return {numbers[0].Int(0, LevelFile::MAX_SIDE - 1), numbers[1].Int(0, LevelFile::MAX_SIDE - 1)};
}

void ReadBoardRow(const JsonReader& line, LevelFile& level) {
    // The words are views into this string, so it must stay alive until the row has been read.
    const std::string text = line.Text();
    const std::vector<std::string_view> words = LevelNotation::Words(text);
    if (words.size() > LevelFile::MAX_SIDE) line.Fail(fmt::format("has more than {} cells", LevelFile::MAX_SIDE));
    // The first row sets the width that every later row must match.
    if (level.rows == 0) level.columns = static_cast<int>(words.size());
    if (std::ssize(words) != level.columns) line.Fail("is not as wide as the first row");

    for (int column = 0; column < level.columns; ++column) {
        if (words[column] == LevelNotation::EMPTY_CELL) continue;
        std::optional<LevelElement> element = LevelNotation::ParseElement(words[column]);
        // The lines below dereference the element, so they rely on Fail not returning.
        if (!element) line.Fail(fmt::format("has an unknown kind or colour in \"{}\"", words[column]));
        // Until the increment at the end, the count of finished rows is also the index of this
        // one.
        element->cell = {level.rows, column};
        level.elements.push_back(*std::move(element));
    }
    ++level.rows;
}

// The words of all lines join one list in order, so where a line breaks has no effect on the
// level.
void ReadGroups(const JsonReader& line, LevelFile& level) {
    const std::string text = line.Text();
    for (const std::string_view word : LevelNotation::Words(text)) {
        const std::optional<BulletData> group = LevelNotation::ParseGroup(word);
        if (!group) line.Fail(fmt::format("has the unknown colour \"{}\"", word));
        level.groups.push_back(*group);
    }
}

LinkedPair ReadPair(const JsonReader& entry) {
    const std::vector<JsonReader> ends = entry.Items(0, 2);
    // The lower bound above is 0 so that a short entry gets this more telling message.
    if (ends.size() < 2) entry.Fail("lacks its partner");
    return {ReadCell(ends[0]), ReadCell(ends[1])};
}

KeyAndLock ReadLock(const JsonReader& entry) {
    entry.AllowOnly({"key", "lock", "color"});
    const std::optional<Configs::COLOR> color = LevelNotation::ParseColor(entry.Field("color").Text());
    if (!color) entry.Fail("has an unknown colour");
    return {ReadCell(entry.Field("key")), ReadCell(entry.Field("lock")), *color};
}

LevelFile ReadLevel(const JsonReader& root, const std::string& file) {
    root.AllowOnly({"difficulty", "tutorial", "belt", "slots", "board", "pairs", "locks", "mainRows", "laneRows",
                    "groups", "solution"});
    LevelFile level;
    if (const auto difficulty = root.OptionalField("difficulty"))
        level.difficulty = difficulty->Enum<Configs::TYPE_LEVEL>();
    if (const auto tutorial = root.OptionalField("tutorial")) level.tutorial = tutorial->Int();
    if (const auto slots = root.OptionalField("slots")) level.slots = slots->Int();
    level.belt = root.Field("belt").Text();

    for (const JsonReader& line : root.Field("board").Items(1, LevelFile::MAX_SIDE)) ReadBoardRow(line, level);
    for (const JsonReader& pair : root.OptionalItems("pairs", MAX_ENTRIES)) level.pairs.push_back(ReadPair(pair));
    for (const JsonReader& lock : root.OptionalItems("locks", MAX_ENTRIES)) level.locks.push_back(ReadLock(lock));

    level.data.CountMainRow = root.Field("mainRows").Int();
    for (const JsonReader& rows : root.OptionalItems("laneRows", LevelFile::MAX_LANES))
        level.data.CountSideRows.push_back(rows.Int());
    for (const JsonReader& line : root.Field("groups").Items(0, MAX_ENTRIES)) ReadGroups(line, level);
    for (const JsonReader& tap : root.OptionalItems("solution", MAX_ENTRIES)) level.solution.push_back(ReadCell(tap));

    // This comes last because it is given the level with every field filled in.
    CheckLevel(level, file);
    return level;
}

}  // namespace

LevelFile ReadLevelFile(const std::filesystem::path& file) {
    return ReadLevel(JsonReader::Open(file), file.filename().string());
}

// The file name is not opened here; it goes to the parser and to CheckLevel as a label.
LevelFile ParseLevelFile(std::string_view text, const std::string& file) {
    return ReadLevel(JsonReader::Parse(text, file), file);
}

}  // namespace tindrel
