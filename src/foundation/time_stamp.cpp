/*
 * Turns a moment into fixed-width text and back, with FORM as the one layout the parser works
 * from. Parsing first matches the whole text against FORM, then cuts out each field and checks its
 * range. The local versions reuse the UTC ones by relabelling the same count since the epoch, so
 * no zone shift takes place.
 */
#include "foundation/time_stamp.h"

#include <algorithm>

#include <fmt/format.h>

namespace tindrel {
namespace {

namespace chrono = std::chrono;

/// Each letter stands for one digit of a field.
constexpr std::string_view FORM = "MM/dd/yyyy HH:mm:ss";

bool Fits(char form, char actual) {
    const bool wantsDigit = form != '/' && form != ' ' && form != ':';
    return wantsDigit ? actual >= '0' && actual <= '9' : actual == form;
}

// The field's place in FORM is also its place in the text. The search is case-sensitive, which
// keeps "MM" at 0 apart from "mm" at 14.
int FieldOf(std::string_view text, std::string_view field) {
    return std::stoi(std::string(text.substr(FORM.find(field), field.size())));
}

}  // namespace

std::string FormatTimeStamp(UtcTime time) {
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss ofDay(time - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), ofDay.hours().count(),
                       ofDay.minutes().count(), ofDay.seconds().count());
}

std::string FormatTimeStamp(LocalTime time) {
    return FormatTimeStamp(UtcTime(time.time_since_epoch()));
}

std::optional<UtcTime> ParseUtcStamp(std::string_view text) {
    // Texts of another length fail here too. After this each field is all digits, so `std::stoi`
    // cannot throw.
    if (!std::ranges::equal(FORM, text, Fits)) return std::nullopt;

    const auto date = chrono::year(FieldOf(text, "yyyy")) / FieldOf(text, "MM") / FieldOf(text, "dd");
    const chrono::hours hours(FieldOf(text, "HH"));
    const chrono::minutes minutes(FieldOf(text, "mm"));
    const chrono::seconds seconds(FieldOf(text, "ss"));
    // The digits alone would let through "02/30/2025" or "24:00:00".
    if (!date.ok() || hours >= chrono::days(1) || minutes >= chrono::hours(1) || seconds >= chrono::minutes(1))
        return std::nullopt;
    return chrono::sys_days(date) + hours + minutes + seconds;
}

std::optional<LocalTime> ParseLocalStamp(std::string_view text) {
    const std::optional<UtcTime> parsed = ParseUtcStamp(text);
    if (!parsed) return std::nullopt;
    return LocalTime(parsed->time_since_epoch());
}

}  // namespace tindrel
