/*
 * Damages a JSON text, with each choice drawn from the random stream that the object owns. Mutate
 * either hands the text to MutateBytes or parses it, changes one or more nodes in place and prints
 * the tree again. Each such change starts in MutateSomewhere, which picks a node and passes it on
 * by its type. A string that itself holds a JSON object goes back through Mutate, so saves nested
 * within strings are damaged in depth. As all draws share one stream, adding, dropping or
 * reordering a draw changes everything that a seed yields afterwards.
 */
#include "endurance/mutator.h"

#include <climits>
#include <sstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace tindrel {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// As a run of opening brackets, this nests 20,000 arrays for whatever parses the result.
constexpr std::size_t LONG_RUN = 20'000;

constexpr int EXTREME_INTS[] = {INT_MIN, INT_MIN + 1, -1000, -1,  0,   1,      2,         5,           6,
                                20,      99,          600,   601, 999, 99'999, 1'000'000, INT_MAX - 1, INT_MAX};

// Each entry must be JSON that json::parse takes, as MutateSomewhere parses it without a catch.
// The number 1e999 would overflow a double and throw, so it appears only among the texts below.
constexpr const char* ODD_VALUES[] = {
    "null",
    "true",
    "false",
    "[]",
    "{}",
    "[[]]",
    "[null]",
    "\"\"",
    "0.5",
    "-0.0",
    "1e-40",
    "1e39",
    "1e308",
    "-1e308",
    "4294967296",
    "18446744073709551615",
    "-9223372036854775808",
};

// These are views, not plain pointers, so that the entry with a zero byte inside keeps all three
// of its characters.
constexpr std::string_view ODD_TEXTS[] = {
    "",
    " ",
    "\n\n",
    "a\0b"sv,
    "\xff\xfe\xc0",
    "\xf0\x9f\x90\xb7 \xe2\x80\xae\xe8\xb1\x9a",
    "{}",
    "{0} {:s} %s%n",
    "../../data/belts",
    "/dev/zero",
    "null",
    "nan",
    "-inf",
    "1e999",
    "-1",
    "9223372036854775807",
    "-9223372036854775808",
    "99999999999999999999",
    "_easy",
    // Time stamps
    "01/01/0001 00:00:00",
    "12/31/9999 23:59:59",
    "02/30/2030 25:61:61",
    "01/15/2030 11:59:00",
    "01/01/1677 00:00:00",
    "04/11/2262 23:47:16",
    "0001-01-01T00:00:00.0000000Z",
    "9999-12-31T23:59:59.9999999Z",
    "2030-01-15T12:00:00.0000000+99:99",
    "2030-01-15T12:30:00.0000000Z",
    "1700-01-01T00:00:00.0000000Z",
};

/// What can follow a colour on a level's board.
constexpr const char* CELL_ENDINGS[] = {
    "",       ":hidden",   ":rainbow",  ":ice=0",    ":ice=1",    ":ice=9999", ":ice=-1",         ":box=0",
    ":box=1", ":box=9999", ":zip=open", ":zip=shut", ":chain=Ye", ":chain=Wh", ":box=9999999999", "?",
};

// Lists the value itself before its descendants, so the list is never empty. The pointers lead
// into the tree and hold only until it changes, which is why MutateSomewhere gathers afresh for
// each change.
void Gather(json& value, std::vector<json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (json& entry : value) Gather(entry, all);
}

}  // namespace

// The text must be valid JSON, or the parse throws in the three cases of four that reach it.
std::string Mutator::Mutate(const std::string& jsonText) {
    if (OneIn(4)) return MutateBytes(jsonText);
    json root = json::parse(jsonText);
    // Every change has an even chance of being followed by another, so two are made on average.
    do MutateSomewhere(root);
    while (OneIn(2));
    // Strings may hold broken UTF-8 by now, at which a strict dump would throw. Here the bad bytes
    // become replacement characters.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Mutator::MutateBytes(std::string text) {
    do {
        const std::size_t at = Below(text.size());
        const std::size_t length = 1 + Below(16);
        switch (Below(7)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(Below(UCHAR_MAX + 1))); break;
            // OneOf counts the closing zero of a literal as an element, so a zero byte can be
            // drawn here as well, and likewise in the long runs.
            case 1: text.replace(at, 1, 1, OneOf("0123456789-.e\",:[]{}\\")); break;
            case 2: text.erase(at, length); break;
            // The piece is copied out before it goes in, and substr shortens it at the end of the
            // text.
            case 3: text.insert(at, text.substr(Below(text.size()), length)); break;
            case 4: text.insert(at, OddText()); break;
            case 5: text.insert(at, LONG_RUN, OneOf("[9 ")); break;
            default: text.resize(at);
        }
    } while (OneIn(2));
    return text;
}

int Mutator::ExtremeInt() {
    return OneOf(EXTREME_INTS);
}

std::string Mutator::OddText() {
    return OneIn(20) ? std::string(LONG_RUN, OneOf("W9[ ")) : std::string(OneOf(ODD_TEXTS));
}

void Mutator::MutateSomewhere(json& root) {
    std::vector<json*> all;
    Gather(root, all);
    // A walk from the top favours the few values near it over the many in long lists.
    json* value = &root;
    while (value->is_structured() && !value->empty() && !OneIn(8)) value = &OneOf(*value);
    // Half of the time the walk's result is dropped and each node is equally likely, which favours
    // long lists.
    if (OneIn(2)) value = OneOf(all);

    // One value in eight is replaced whatever its type: half of these by an odd value, half by a
    // copy of some node. The copy is complete before the assignment, so a node may land inside
    // itself.
    if (OneIn(8)) {
        *value = OneIn(2) ? json::parse(OneOf(ODD_VALUES)) : json(*OneOf(all));
    } else if (value->is_number()) {
        MutateNumber(*value);
    } else if (value->is_string()) {
        MutateText(*value);
    } else if (value->is_boolean()) {
        *value = !value->get<bool>();
    } else if (!value->empty()) {
        // Null counts as empty, just as [] and {} do, so MutateEntries has at least one entry to
        // pick from.
        MutateEntries(*value);
    }
}

void Mutator::MutateNumber(json& number) {
    if (OneIn(2)) {
        number = ExtremeInt();
    } else if (number.is_number_float()) {
        number = _dice.Range(-10.0f, 10.0f);
    } else {
        // The remainder is below INT_MAX, so the sum can pass INT_MAX by at most 2. A 7 becomes 7
        // to 10. A -1 wraps to the largest 64-bit value, whose remainder is 3, and becomes 3 to 6.
        number = number.get<std::uint64_t>() % INT_MAX + Below(4);
    }
}

void Mutator::MutateText(json& text) {
    const std::string was = text;
    // The check with accept keeps the parse in Mutate from throwing on text that merely starts
    // with a brace.
    if (was.starts_with('{') && json::accept(was)) {
        text = Mutate(was);
    } else if (was.find(' ') != was.npos && !OneIn(4)) {
        text = MutateWords(was);
    } else {
        // The nested odds come to a third each: damaged bytes, an odd text, or an extreme number
        // written as text.
        text = OneIn(3) ? MutateBytes(was) : OneIn(2) ? OddText() : std::to_string(ExtremeInt());
    }
}

// Needs a container that is not empty. With the 2 picked in [1,2,3], the cases give [1,3], a swap
// of the 2 with any entry or itself, [], [1,2] and [1,2,3,2]. The last two are for arrays only. In
// an object the swap moves values while the keys stay.
void Mutator::MutateEntries(json& container) {
    const auto entry = std::next(container.begin(), Below(container.size()));
    switch (Below(container.is_array() ? 5 : 3)) {
        case 0: container.erase(entry); break;
        case 1: std::swap(*entry, OneOf(container)); break;
        case 2: container.clear(); break;
        case 3: container.erase(std::next(entry), container.end()); break;
        default: container.insert(container.end(), OneIn(4) ? 100 : 1, json(*entry));
    }
}

// Splits at any white space and joins with single spaces, so line breaks and double spaces are
// lost even if no word changes.
std::string Mutator::MutateWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.empty()) return text;
    std::string& word = OneOf(words);
    if (OneIn(3)) {
        std::swap(word, OneOf(words));
    } else {
        // Without a colon, find gives npos and the whole word stays. With the ending ":box=1",
        // both "Ye" and "Ye:ice=3" become "Ye:box=1".
        word = word.substr(0, word.find(':')) + OneOf(CELL_ENDINGS);
    }
    return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace tindrel
