/*
 * Reads the arguments of a script call as numbers within limits, and turns any that does not fit
 * into a DriveError that quotes it.
 */
#include "drive/script_command.h"

#include "foundation/number_text.h"

namespace tindrel {
namespace {

// Keeps frame counts far from overflow: at 60 frames a second this is 60,000,000 frames.
constexpr double LONGEST_WAIT_SECONDS = 1'000'000;

template <class T>
T NumberWithin(const ScriptCall& call, std::size_t index, T min, T max, std::string_view kind) {
    // A NaN would fail both comparisons and so be refused.
    const std::optional<T> number = ParseNumber<T>(call.Text(index));
    if (number && *number >= min && *number <= max) return *number;
    call.Refuse(index, fmt::format("{} from {} to {}", kind, min, max));
}

}  // namespace

int ScriptCall::Int(std::size_t index, int min, int max) const {
    return NumberWithin(*this, index, min, max, "a whole number");
}

double ScriptCall::Number(std::size_t index, double min, double max) const {
    return NumberWithin(*this, index, min, max, "a number");
}

double ScriptCall::Seconds(std::size_t index) const {
    return Number(index, 0, LONGEST_WAIT_SECONDS);
}

void ScriptCall::Refuse(std::size_t index, std::string_view expected) const {
    throw DriveError(fmt::format("\"{}\" is not {}", Text(index), expected));
}

}  // namespace tindrel
