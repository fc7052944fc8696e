/*
 * Converts between calendar fields and seconds since 1970 with the UTC functions of the C library,
 * so that no time zone or daylight saving shifts a result.
 */
#include "engine/platform/DateTime.h"

#include <ctime>

namespace engine {
namespace {

constexpr int firstYear = 1900;

std::tm Split(std::time_t seconds)
{
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

} // namespace

DateTime DateTime::FromSeconds(int64_t seconds)
{
    const std::tm parts = Split(seconds);
    return {parts.tm_year + firstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

int64_t DateTime::ToSeconds() const
{
    // timegm carries fields that are out of range: 30 February 2023 counts as 2 March, which is
    // how IsValid tells the two apart.
    std::tm parts{second, minute, hour, day, month - 1, year - firstYear};
    return timegm(&parts);
}

Weekday DateTime::DayOfWeek() const
{
    return static_cast<Weekday>(Split(ToSeconds()).tm_wday);
}

} // namespace engine
