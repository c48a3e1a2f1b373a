#pragma once

#include <optional>

namespace tindrel {

class TextField;

/// The whole number in a field, which may have a sign and blanks around it; nothing for any other text.
std::optional<int> TypedNumber(const TextField& field);

/// Time does not run backward: a negative scale is ignored.
void ApplyTimeScale(int scale);

}  // namespace tindrel
