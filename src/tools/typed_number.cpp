/*
 * Reads a typed whole number and applies one as the time scale.
 */
#include "tools/typed_number.h"

#include "engine/core/time.h"
#include "engine/ui/text_field.h"
#include "foundation/number_text.h"

namespace tindrel {

std::optional<int> TypedNumber(const TextField& field) {
    std::string_view text = field.Text();
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // Without the second test, "+-5" would lose its plus and be left as "-5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

void ApplyTimeScale(int scale) {
    if (scale >= 0) Time::SetScale(static_cast<float>(scale));
}

}  // namespace tindrel
