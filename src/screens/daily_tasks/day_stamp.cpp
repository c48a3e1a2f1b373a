/*
 * Writes moments as ISO-style text with a zone offset and reads them back as local time. Text in
 * another form, or longer than the limit, falls through to `ParseLocalStamp`.
 */
#include "screens/daily_tasks/day_stamp.h"

#include <regex>

#include <fmt/chrono.h>

#include "engine/core/time.h"
#include "foundation/time_stamp.h"

namespace tindrel {
namespace {

namespace chrono = std::chrono;

constexpr size_t MAX_LENGTH = 40;
// The values are the group numbers in `FORM`, so both must change together.
enum Field { YEAR = 1, MONTH, DAY, TIME_OF_DAY, ZONE, ZONE_SIGN, ZONE_HOURS, ZONE_MINUTES };

}  // namespace

std::string FormatDayStamp(UtcTime time) {
    const auto offset = chrono::floor<chrono::minutes>(Time::UtcOffset(time));
    const auto second = chrono::floor<chrono::seconds>(time);
    // The offset is added before `gmtime`, which then yields local clock digits: 10:00 UTC at
    // +02:00 gives 12:00. The fraction is six padded digits and a fixed zero.
    return fmt::format("{:%FT%T}.{:06}0{}{:%R}", fmt::gmtime(chrono::system_clock::to_time_t(second + offset)),
                       (time - second).count(), offset.count() < 0 ? '-' : '+', chrono::abs(offset));
}

std::optional<LocalTime> ParseDayStamp(const std::string& text) {
    static const std::regex FORM(R"((\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d:\d\d:\d\d)(?:\.\d+)?(Z|([+-])(\d\d):(\d\d))?)?)");
    std::smatch fields;
    if (text.size() > MAX_LENGTH || !std::regex_match(text, fields, FORM)) return ParseLocalStamp(text);

    const std::optional<LocalTime> written =
        ParseLocalStamp(fmt::format("{}/{}/{} {}", fields.str(MONTH), fields.str(DAY), fields.str(YEAR),
                                    fields[TIME_OF_DAY].matched ? fields.str(TIME_OF_DAY) : "00:00:00"));
    if (!written || !fields[ZONE].matched) return written;

    chrono::minutes offset{};
    if (fields[ZONE_SIGN].matched) {
        offset = chrono::hours(std::stoi(fields[ZONE_HOURS])) + chrono::minutes(std::stoi(fields[ZONE_MINUTES]));
    }
    // Subtracting the offset leads back to UTC, 12:00+02:00 to 10:00, and `ToLocal` then applies
    // the present zone.
    return Time::ToLocal(UtcTime(written->time_since_epoch() + (fields[ZONE_SIGN] == "-" ? offset : -offset)));
}

}  // namespace tindrel
