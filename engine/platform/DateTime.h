#pragma once

#include <compare>
#include <cstdint>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock on the wall show; it knows no time zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds are counted from the start of 1970 on the same wall clock.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;

    DateTime PlusSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    Weekday DayOfWeek() const;
    /// False for the 30th of February, 25 o'clock and the like.
    bool IsValid() const { return FromSeconds(ToSeconds()) == *this; }

    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
