#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/level_file.h"

/// The words in which a level file draws its board and belt: "Re", "Gr:ice=50", "up:Ye,Re", "##", "Pu?".
/// Each `Parse` gives nothing for a word it does not know.
namespace tindrel::LevelNotation {

inline constexpr std::string_view EMPTY_CELL = "..";

/// The words of a line, however many spaces part them.
std::vector<std::string_view> Words(std::string_view line);

std::string_view Format(Configs::COLOR color);
std::string Format(const LevelElement& element);
std::string Format(const BulletData& group);

std::optional<Configs::COLOR> ParseColor(std::string_view word);
std::optional<LevelElement> ParseElement(std::string_view word);
std::optional<BulletData> ParseGroup(std::string_view word);

}  // namespace tindrel::LevelNotation
