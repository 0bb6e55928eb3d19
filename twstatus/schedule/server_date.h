#pragma once

// Dates as a file server gives them, and arithmetic on them. No time zone or daylight saving takes part.

#include "platform/netware/connections.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace twstatus {

/// Since the beginning of 1970 on the server's own clock.
using ServerSeconds = std::uint32_t;
/// The same count, wide enough for every date and sum.
using Moment = std::chrono::sys_seconds;

struct ServerDate {
    std::uint8_t year = 0; ///< since 1900
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;

    /// Empty outside the years 1900 to 2155.
    static std::optional<ServerDate> From(Moment moment);
    /// A field beyond its range carries into the next.
    Moment ToMoment() const;

    bool operator==(const ServerDate&) const = default;
};

/// With months or days it is a calendar interval, whose hours and minutes do not count.
struct DateInterval {
    std::uint16_t months = 0;
    std::uint16_t days = 0;
    std::uint16_t hours = 0;
    std::uint16_t minutes = 0;

    bool IsClockInterval() const { return months == 0 && days == 0; }
    /// All of it but the months.
    std::chrono::minutes FixedPart() const;
};

/// Chooses the server whose clock stands in wherever no date is given.
void SetDateConnection(nw::Connection connection);
/// The workstation's date and time when the server's cannot be had.
ServerDate CurrentServerDate();

bool IsLeapYear(const ServerDate& date = CurrentServerDate());
int DaysInMonth(const ServerDate& date = CurrentServerDate());
/// 0 is Sunday.
int WeekdayOfDate(const ServerDate& date = CurrentServerDate());

ServerSeconds ServerDateToSeconds(const ServerDate& date = CurrentServerDate());
/// 0 stands for now.
ServerDate SecondsToServerDate(ServerSeconds seconds);

/// The packed DOS form has the date in its high word. 0, and any date before 1980, gives 0.
ServerSeconds DosDateTimeToSeconds(std::uint32_t packed);
std::uint32_t SecondsToDosDateTime(ServerSeconds seconds);

/// By the workstation's distance from UTC as it is now, whatever the time converted.
ServerSeconds UtcToLocalSeconds(std::uint32_t utc);
std::uint32_t LocalToUtcSeconds(ServerSeconds local);

/// `a` minus `b`.
std::int64_t SecondsBetween(const ServerDate& a, const ServerDate& b);
/// As SecondsBetween, with the seconds of both taken as 0.
std::int64_t CompareDatesToMinute(ServerDate a, ServerDate b);
bool IsSameDay(const ServerDate& a, const ServerDate& b);

/// Months come first and surplus days run on: 31 January plus a month is 3 March. Empty when out of range.
std::optional<ServerDate> AddDateInterval(const ServerDate& date, const DateInterval& interval);
/// Months come last, and a day that the month reached lacks becomes its last day. Empty when out of range.
std::optional<ServerDate> SubtractDateInterval(const ServerDate& date, const DateInterval& interval);

} // namespace twstatus
