#pragma once

// When a repeating job runs: by an interval or a table of weekdays, with single days overridden.
// A search gives nothing when the schedule never runs, or not before server seconds end in the year 2106.

#include "platform/base/record_fields.h"
#include "twstatus/schedule/server_date.h"

#include <array>

namespace twstatus {

/// Bit 0 is Sunday; a set bit leaves that weekday out.
using WeekdayMask = std::uint16_t;
/// A run value for each weekday from Sunday on: 0 does not run, 1 runs, and any other value runs but never counts
/// as the end of a week or month.
using DayTable = std::array<std::uint8_t, 7>;

struct ScheduleException {
    static constexpr std::size_t kSize = 8;

    ServerSeconds day = 0; ///< any moment of the day that it governs; 0 in an empty entry
    std::uint8_t runValue = 0;
    base::SourceBytes source;

    static std::optional<ScheduleException> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};
using ScheduleExceptions = std::span<const ScheduleException>;

/// The run value of the first entry that governs the day.
std::optional<int> FindScheduleException(const ServerDate& date, ScheduleExceptions exceptions);
/// These two give the day's run value.
int IsRunDayByMask(const ServerDate& date, WeekdayMask mask, ScheduleExceptions exceptions = {});
int IsRunDayByTable(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions = {});

/// The first run that is not before `now`. At least one interval, or one day, is always added.
std::optional<ServerDate> ScheduleNextRun(const ServerDate& base, const ServerDate& now, const DateInterval& interval,
                                          WeekdayMask mask, ScheduleExceptions exceptions = {});
std::optional<ServerDate> NextRunByDayTable(const ServerDate& base, const ServerDate& now, const DayTable& table,
                                            ScheduleExceptions exceptions = {});

/// The next moment, to the minute, that has the time of day of `time`. Nothing when `time` is 0.
std::optional<ServerDate> NextTimeOfDayOnOrAfter(const ServerDate& date, ServerSeconds time);
/// That moment, if it lies at or after `from` and before `until`.
std::optional<ServerDate> NextRunInWindow(const ServerDate& date, ServerSeconds time, const ServerDate& from,
                                          const ServerDate& until);

constexpr int kNoRunWeekday = 7;
constexpr int kNoRunDayOfMonth = 0;

/// The last day with the run value 1 in what is left of the date's week, or month.
int LastRunWeekdayOfWeek(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions = {});
int LastRunDayOfMonth(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions = {});

enum class RunDayClass { NoRun = 0, Daily = 1, LastOfWeek = 2, LastOfMonth = 3 };

RunDayClass ClassifyRunDay(const ServerDate& date, const DayTable& table, bool withMonthEnd,
                           ScheduleExceptions exceptions = {});
/// 1 for the last run day of a week or month, and otherwise the day's run value.
int IsRunDay(const ServerDate& date, const DayTable& table, bool withMonthEnd, ScheduleExceptions exceptions = {});

} // namespace twstatus
