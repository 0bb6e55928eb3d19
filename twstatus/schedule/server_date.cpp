#include "twstatus/schedule/server_date.h"

#include "platform/base/clock.h"

#include <algorithm>

namespace twstatus {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = kFirstYear + 255;
constexpr int kFirstDosYear = 1980;

nw::Connection dateConnection = 0;

std::uint8_t Byte(auto value)
{
    return static_cast<std::uint8_t>(value);
}

chrono::year_month MonthOf(const ServerDate& date)
{
    return chrono::year(kFirstYear + date.year) / chrono::January + chrono::months(date.month - 1);
}

int LengthOf(chrono::year_month month)
{
    return static_cast<int>(unsigned{(month / chrono::last).day()});
}

Moment MomentIn(chrono::year_month month, int day, const ServerDate& time)
{
    return chrono::sys_days(month / 1) + chrono::days(day - 1) + chrono::hours(time.hour) +
           chrono::minutes(time.minute) + chrono::seconds(time.second);
}

/// Every 32-bit count lies within the years of a date.
ServerDate DateOf(ServerSeconds seconds)
{
    return ServerDate::From(Moment(chrono::seconds(seconds))).value();
}

} // namespace

std::optional<ServerDate> ServerDate::From(Moment moment)
{
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    const int fullYear{date.year()};
    if (fullYear < kFirstYear || fullYear > kLastYear)
        return std::nullopt;
    return ServerDate{Byte(fullYear - kFirstYear), Byte(unsigned{date.month()}), Byte(unsigned{date.day()}),
                      Byte(time.hours().count()),  Byte(time.minutes().count()), Byte(time.seconds().count())};
}

Moment ServerDate::ToMoment() const
{
    return MomentIn(MonthOf(*this), day, *this);
}

chrono::minutes DateInterval::FixedPart() const
{
    return IsClockInterval() ? chrono::hours(hours) + chrono::minutes(minutes) : chrono::days(days);
}

void SetDateConnection(nw::Connection connection)
{
    dateConnection = connection;
}

ServerDate CurrentServerDate()
{
    const QDateTime now = nw::GetFileServerDateAndTime(dateConnection).ValueOr(base::Now());
    return {Byte(now.date().year() - kFirstYear),
            Byte(now.date().month()),
            Byte(now.date().day()),
            Byte(now.time().hour()),
            Byte(now.time().minute()),
            Byte(now.time().second())};
}

bool IsLeapYear(const ServerDate& date)
{
    return chrono::year(kFirstYear + date.year).is_leap();
}

int DaysInMonth(const ServerDate& date)
{
    return LengthOf(MonthOf(date));
}

int WeekdayOfDate(const ServerDate& date)
{
    const auto day = chrono::floor<chrono::days>(MomentIn(MonthOf(date), date.day, {}));
    return static_cast<int>(chrono::weekday(day).c_encoding());
}

ServerSeconds ServerDateToSeconds(const ServerDate& date)
{
    return static_cast<ServerSeconds>(date.ToMoment().time_since_epoch().count());
}

ServerDate SecondsToServerDate(ServerSeconds seconds)
{
    return seconds == 0 ? CurrentServerDate() : DateOf(seconds);
}

ServerSeconds DosDateTimeToSeconds(std::uint32_t packed)
{
    if (packed == 0)
        return 0;
    const auto bits = [&](int first, int count) { return Byte(packed >> first & ((1u << count) - 1)); };
    return ServerDateToSeconds({Byte(bits(25, 7) + kFirstDosYear - kFirstYear), bits(21, 4), bits(16, 5), bits(11, 5),
                                bits(5, 6), Byte(bits(0, 5) * 2)});
}

std::uint32_t SecondsToDosDateTime(ServerSeconds seconds)
{
    const ServerDate date = DateOf(seconds);
    const int dosYear = kFirstYear + date.year - kFirstDosYear;
    if (dosYear < 0)
        return 0;
    const auto dateWord = static_cast<std::uint32_t>(dosYear << 9 | date.month << 5 | date.day);
    const auto timeWord = static_cast<std::uint32_t>(date.hour << 11 | date.minute << 5 | date.second / 2);
    return dateWord << 16 | timeWord;
}

ServerSeconds UtcToLocalSeconds(std::uint32_t utc)
{
    return utc + static_cast<std::uint32_t>(base::Now().offsetFromUtc());
}

std::uint32_t LocalToUtcSeconds(ServerSeconds local)
{
    return local - static_cast<std::uint32_t>(base::Now().offsetFromUtc());
}

std::int64_t SecondsBetween(const ServerDate& a, const ServerDate& b)
{
    return (a.ToMoment() - b.ToMoment()).count();
}

std::int64_t CompareDatesToMinute(ServerDate a, ServerDate b)
{
    a.second = b.second = 0;
    return SecondsBetween(a, b);
}

bool IsSameDay(const ServerDate& a, const ServerDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::optional<ServerDate> AddDateInterval(const ServerDate& date, const DateInterval& interval)
{
    const auto month = MonthOf(date) + chrono::months(interval.months);
    return ServerDate::From(MomentIn(month, date.day, date) + interval.FixedPart());
}

std::optional<ServerDate> SubtractDateInterval(const ServerDate& date, const DateInterval& interval)
{
    const auto earlier = ServerDate::From(date.ToMoment() - interval.FixedPart());
    if (!earlier)
        return std::nullopt;
    const auto month = MonthOf(*earlier) - chrono::months(interval.months);
    return ServerDate::From(MomentIn(month, std::min<int>(earlier->day, LengthOf(month)), *earlier));
}

} // namespace twstatus
