#include "twstatus/schedule/schedule.h"

#include <limits>

namespace twstatus {
namespace {

namespace chrono = std::chrono;

constexpr WeekdayMask kAllWeekdays = 0x7F;
constexpr int kSaturday = 6;
constexpr int kDaysInWeek = 7;
constexpr chrono::days kDay{1};
constexpr Moment kLastMoment{chrono::seconds(std::numeric_limits<ServerSeconds>::max())};

constexpr auto kExceptionFields = [](auto& fields, auto& exception) {
    fields.Number(0, exception.day);
    fields.Number(6, exception.runValue);
};

bool LeavesOut(WeekdayMask mask, const ServerDate& date)
{
    return (mask >> WeekdayOfDate(date) & 1) != 0;
}

ServerDate OnDayOf(const ServerDate& day, const ServerDate& time)
{
    return {day.year, day.month, day.day, time.hour, time.minute, time.second};
}

/// Steps on from `start` to the first moment that is not before `now` and that `runs` accepts.
std::optional<ServerDate> Search(Moment start, const ServerDate& now, const DateInterval& interval,
                                 const std::function<bool(const ServerDate&)>& runs)
{
    // Steps of a fixed length that end before now need not be taken one by one.
    if (const auto behind = now.ToMoment() - start; interval.months == 0 && behind.count() > 0)
        start += (behind - chrono::seconds(1)) / interval.FixedPart() * interval.FixedPart();

    for (auto candidate = ServerDate::From(start); candidate;) {
        candidate = AddDateInterval(*candidate, interval);
        if (!candidate || candidate->ToMoment() > kLastMoment)
            break;
        if (SecondsBetween(*candidate, now) >= 0 && runs(*candidate))
            return candidate;
    }
    return std::nullopt;
}

/// How many days after the date the last one with the run value 1 lies, looking no further than `reach`.
std::optional<int> DaysToLastRun(const ServerDate& date, int reach, const DayTable& table,
                                 ScheduleExceptions exceptions)
{
    for (int ahead = reach; ahead >= 0; --ahead) {
        const auto day = ServerDate::From(date.ToMoment() + ahead * kDay);
        if (day && IsRunDayByTable(*day, table, exceptions) == 1)
            return ahead;
    }
    return std::nullopt;
}

} // namespace

std::optional<ScheduleException> ScheduleException::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<ScheduleException>(bytes, kExceptionFields);
}

base::Bytes ScheduleException::Encode() const
{
    return base::EncodeRecord(*this, kExceptionFields);
}

std::optional<int> FindScheduleException(const ServerDate& date, ScheduleExceptions exceptions)
{
    for (const ScheduleException& exception : exceptions) {
        if (exception.day != 0 && IsSameDay(SecondsToServerDate(exception.day), date))
            return exception.runValue;
    }
    return std::nullopt;
}

int IsRunDayByMask(const ServerDate& date, WeekdayMask mask, ScheduleExceptions exceptions)
{
    return FindScheduleException(date, exceptions).value_or(LeavesOut(mask, date) ? 0 : 1);
}

int IsRunDayByTable(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions)
{
    return FindScheduleException(date, exceptions).value_or(table[static_cast<std::size_t>(WeekdayOfDate(date))]);
}

std::optional<ServerDate> ScheduleNextRun(const ServerDate& base, const ServerDate& now, const DateInterval& interval,
                                          WeekdayMask mask, ScheduleExceptions exceptions)
{
    const bool standsStill = interval.months == 0 && interval.FixedPart().count() == 0;
    const bool isWeekly = interval.months == 0 && interval.days == kDaysInWeek;
    if (standsStill || (mask & kAllWeekdays) == kAllWeekdays || (isWeekly && LeavesOut(mask, base)))
        return std::nullopt;

    Moment start = base.ToMoment();
    if (interval.IsClockInterval()) {
        const bool repeatsEachDay = (kDay % interval.FixedPart()).count() == 0;
        if (repeatsEachDay)
            start = OnDayOf(now, base).ToMoment();
        if (start > now.ToMoment())
            start -= kDay;
    }
    return Search(start, now, interval,
                  [&](const ServerDate& date) { return IsRunDayByMask(date, mask, exceptions) != 0; });
}

std::optional<ServerDate> NextRunByDayTable(const ServerDate& base, const ServerDate& now, const DayTable& table,
                                            ScheduleExceptions exceptions)
{
    if (table == DayTable{})
        return std::nullopt;
    return Search(base.ToMoment(), now, {.days = 1},
                  [&](const ServerDate& date) { return IsRunDayByTable(date, table, exceptions) != 0; });
}

std::optional<ServerDate> NextTimeOfDayOnOrAfter(const ServerDate& date, ServerSeconds time)
{
    if (time == 0)
        return std::nullopt;
    const ServerDate sameDay = OnDayOf(date, SecondsToServerDate(time));
    return CompareDatesToMinute(date, sameDay) > 0 ? AddDateInterval(sameDay, {.days = 1}) : sameDay;
}

std::optional<ServerDate> NextRunInWindow(const ServerDate& date, ServerSeconds time, const ServerDate& from,
                                          const ServerDate& until)
{
    const auto moment = NextTimeOfDayOnOrAfter(date, time);
    const bool inside = moment && CompareDatesToMinute(*moment, from) >= 0 && CompareDatesToMinute(*moment, until) < 0;
    return inside ? moment : std::nullopt;
}

int LastRunWeekdayOfWeek(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions)
{
    const int weekday = WeekdayOfDate(date);
    const auto ahead = DaysToLastRun(date, kSaturday - weekday, table, exceptions);
    return ahead ? weekday + *ahead : kNoRunWeekday;
}

int LastRunDayOfMonth(const ServerDate& date, const DayTable& table, ScheduleExceptions exceptions)
{
    const auto ahead = DaysToLastRun(date, DaysInMonth(date) - date.day, table, exceptions);
    return ahead ? date.day + *ahead : kNoRunDayOfMonth;
}

RunDayClass ClassifyRunDay(const ServerDate& date, const DayTable& table, bool withMonthEnd,
                           ScheduleExceptions exceptions)
{
    const int runValue = IsRunDayByTable(date, table, exceptions);
    if (runValue != 1)
        return runValue == 0 ? RunDayClass::NoRun : RunDayClass::Daily;
    if (withMonthEnd && LastRunDayOfMonth(date, table, exceptions) == date.day)
        return RunDayClass::LastOfMonth;
    const bool endsWeek = LastRunWeekdayOfWeek(date, table, exceptions) == WeekdayOfDate(date);
    return endsWeek ? RunDayClass::LastOfWeek : RunDayClass::Daily;
}

int IsRunDay(const ServerDate& date, const DayTable& table, bool withMonthEnd, ScheduleExceptions exceptions)
{
    if (ClassifyRunDay(date, table, withMonthEnd, exceptions) >= RunDayClass::LastOfWeek)
        return 1;
    return IsRunDayByTable(date, table, exceptions);
}

} // namespace twstatus
