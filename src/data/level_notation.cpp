/*
 * Translates between level elements, belt groups and the short words that stand for them in a
 * level file. Parsing cuts a word from the left, taking text up to a separator and handing the
 * rest on, while formatting builds the same shape from the fields. Both directions use the same
 * word tables and the same per-kind setting from RowOf, so a kind's setting must be handled in
 * ParseSetting and in Format alike. A failed parse is reported by an empty result, and the caller
 * decides what to do about it.
 */
#include "data/level_notation.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

namespace tindrel::LevelNotation {
namespace {

using Configs::COLOR;

// In the order of their enumerations.
constexpr std::array<std::string_view, Configs::COLOR_COUNT> COLOR_WORDS = {"Ye", "Co", "Gr", "Re", "Pu", "Sk", "Or",
                                                                            "Gy", "Pi", "Br", "Ho", "Aq", "Wh"};
constexpr std::array<std::string_view, 4> DIRECTION_WORDS = {"right", "left", "up", "down"};

constexpr std::string_view WALL = "##";
constexpr std::string_view OPEN_BAG = "open";
constexpr std::string_view SHUT_BAG = "shut";
constexpr char HIDDEN_MARK = '?';

// The position of a word in its table is the value of its enumerator: "Gr" stands at index 2 and
// becomes the colour with the value 2. Reordering a table or its enumeration alone changes what
// words mean.
template <typename Enum>
std::optional<Enum> FindWord(std::span<const std::string_view> words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

/// Removes the text up to the first separator, and the separator, and returns that text.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the cut within it:
    // "Re" has size 2, so 2 characters go rather than 3. From "Ye,Re" the head is "Ye" and "Re"
    // remains.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// One unknown colour rejects the whole tunnel. An empty queue is accepted here and gives a tunnel
// without colours.
std::optional<LevelElement> ParseTunnel(TunelDirection direction, std::string_view queue) {
    LevelElement tunnel{.kind = ElementKind::TUNNEL, .direction = direction};
    while (!queue.empty()) {
        const std::optional<COLOR> color = ParseColor(TakeUntil(queue, ','));
        if (!color) return std::nullopt;
        tunnel.queue.push_back(*color);
    }
    return tunnel;
}

/// Reads what follows the "=" of a shooter's word.
bool ParseSetting(std::string_view setting, LevelElement& shooter) {
    switch (RowOf(shooter.kind).setting) {
        case KindSetting::COUNT: {
            const char* last = setting.data() + setting.size();
            const std::from_chars_result result = std::from_chars(setting.data(), last, shooter.count);
            // Comparing the end pointer rejects trailing characters: "50" passes, while "50x"
            // stops at the x and fails. An empty setting fails through the error code.
            return result.ec == std::errc{} && result.ptr == last;
        }
        case KindSetting::CHAIN_COLOR:
            // NONE marks the failure here, so an unknown chain colour makes the whole word
            // invalid.
            shooter.chainColor = ParseColor(setting).value_or(COLOR::NONE);
            return shooter.chainColor != COLOR::NONE;
        case KindSetting::OPEN_OR_SHUT:
            shooter.isUnzipped = setting == OPEN_BAG;
            return setting == OPEN_BAG || setting == SHUT_BAG;
        case KindSetting::NONE:
        case KindSetting::QUEUE: break;
    }
    // Kinds without a setting end here. They must be shooters with nothing left over, which turns
    // down a wall or tunnel kind written after a colour.
    return shooter.IsShooter() && setting.empty();
}

std::string FormatTunnel(const LevelElement& tunnel) {
    std::vector<std::string_view> queue;
    for (const COLOR color : tunnel.queue) queue.push_back(Format(color));
    return fmt::format("{}:{}", DIRECTION_WORDS.at(static_cast<size_t>(tunnel.direction)), fmt::join(queue, ","));
}

}  // namespace

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        // Each extra space yields an empty word, which is dropped. The words are views into the
        // line, so its text must outlive them.
        if (const std::string_view word = TakeUntil(line, ' '); !word.empty()) words.push_back(word);
    }
    return words;
}

std::string_view Format(COLOR color) {
    // A value outside the table throws std::out_of_range instead of reading past its end.
    return COLOR_WORDS.at(static_cast<size_t>(color));
}

std::string Format(const LevelElement& element) {
    if (element.kind == ElementKind::WALL) return std::string(WALL);
    if (element.kind == ElementKind::TUNNEL) return FormatTunnel(element);
    // A normal shooter is written as its bare colour, which ParseElement reads back as NORMAL
    // because nothing follows the colour.
    if (element.kind == ElementKind::NORMAL) return std::string(Format(element.color));

    std::string word = fmt::format("{}:{}", Format(element.color), ToString(element.kind));
    switch (RowOf(element.kind).setting) {
        case KindSetting::COUNT: return fmt::format("{}={}", word, element.count);
        case KindSetting::CHAIN_COLOR: return fmt::format("{}={}", word, Format(element.chainColor));
        case KindSetting::OPEN_OR_SHUT: return fmt::format("{}={}", word, element.isUnzipped ? OPEN_BAG : SHUT_BAG);
        case KindSetting::NONE:
        case KindSetting::QUEUE: break;
    }
    return word;
}

std::string Format(const BulletData& group) {
    std::string word(Format(group.Color));
    if (group.IsHidden) word += HIDDEN_MARK;
    return word;
}

std::optional<COLOR> ParseColor(std::string_view word) {
    return FindWord<COLOR>(COLOR_WORDS, word);
}

std::optional<LevelElement> ParseElement(std::string_view word) {
    if (word == WALL) return LevelElement{.kind = ElementKind::WALL};

    // For "Gr:ice=50" the head is "Gr" and the rest "ice=50"; the next cut takes "ice" as the kind
    // and leaves "50" for ParseSetting.
    const std::string_view head = TakeUntil(word, ':');
    if (const auto direction = FindWord<TunelDirection>(DIRECTION_WORDS, head)) return ParseTunnel(*direction, word);

    const std::optional<COLOR> color = ParseColor(head);
    const std::optional<ElementKind> kind =
        word.empty() ? ElementKind::NORMAL : ParseEnum<ElementKind>(TakeUntil(word, '='));
    if (!color || !kind) return std::nullopt;

    LevelElement shooter{.kind = *kind, .color = *color};
    if (!ParseSetting(word, shooter)) return std::nullopt;
    return shooter;
}

std::optional<BulletData> ParseGroup(std::string_view word) {
    const bool isHidden = word.ends_with(HIDDEN_MARK);
    // The mark has to go before the lookup, since the table holds bare colours: "Pu?" is looked up
    // as "Pu".
    if (isHidden) word.remove_suffix(1);
    const std::optional<COLOR> color = ParseColor(word);
    if (!color) return std::nullopt;
    return BulletData(*color, isHidden);
}

}  // namespace tindrel::LevelNotation
