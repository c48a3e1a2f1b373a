#pragma once

#include <optional>
#include <string_view>

namespace tindrel {

/// The number that the whole text spells in plain decimals, `[-]digits[.digits][(e|E)[+|-]digits]` (`1.`, `.5` and
/// `-2.5e-3` too), whatever the locale. Nothing for any other text, and for a number beyond the range of a double.
///
/// It does without floating-point std::from_chars, which not every standard library in use has.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace tindrel
