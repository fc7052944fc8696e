/*
 * Decides from a birth date and the present time whether someone may play.
 */
#include "framework/antiaddiction/PlayWindow.h"

#include <algorithm>

namespace VaskFramework {
namespace {

using engine::DateTime;
using engine::Weekday;

constexpr int adultAge = 18;
constexpr int playHour = 20;
// Whole dates, year included, so an entry counts in that year only.
constexpr DateTime canPlayTimes[] = {
    {2024, 2, 12}, {2024, 2, 13}, {2024, 2, 14}, {2024, 2, 15}, {2024, 4, 4},  {2024, 5, 1},  {2024, 5, 2},
    {2024, 6, 10}, {2024, 9, 16}, {2024, 9, 17}, {2024, 10, 1}, {2024, 10, 2}, {2024, 10, 3}, {2024, 10, 7},
};

bool IsPlayDay(DateTime now)
{
    const Weekday weekday = now.DayOfWeek();
    // The date is rebuilt without its time, or an entry would match only at midnight.
    return weekday == Weekday::Friday || weekday == Weekday::Saturday || weekday == Weekday::Sunday ||
           std::ranges::count(canPlayTimes, DateTime{now.year, now.month, now.day}) > 0;
}

} // namespace

bool MayPlay(DateTime birth, DateTime now)
{
    // Someone born on 29 February 2004 would come of age on 29 February 2022, which does not
    // exist, so the 28th is used.
    DateTime comingOfAge{birth.year + adultAge, birth.month, birth.day};
    if (!comingOfAge.IsValid())
        --comingOfAge.day; // Born on the 29th of February.
    // Comparing the hour alone covers 20:00:00 to 20:59:59.
    return now >= comingOfAge || (now.hour == playHour && IsPlayDay(now));
}

} // namespace VaskFramework
