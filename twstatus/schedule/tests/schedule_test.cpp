/*
 * Checks date arithmetic and the choice of run days against worked calendar dates, many of them
 * around Friday 15 March 2024. Text becomes a date through At, and results are compared as dates,
 * seconds or day classes. The ServerDates tests use the site fixture because some of their calls
 * read a clock; the Schedules tests pass in each date they need.
 */
#include "twstatus/schedule/schedule.h"

#include "standins/site/builder.h"
#include "testing/core/site_test.h"

namespace twstatus {

void PrintTo(const ServerDate& date, std::ostream* out)
{
    *out << QDateTime::fromSecsSinceEpoch(date.ToMoment().time_since_epoch().count(), Qt::UTC).toString().toStdString();
}

namespace {

/// "2024-03-15" or "2024-03-15 10:00", with or without seconds.
ServerDate At(const char* text)
{
    ServerDate date;
    int year = 0;
    // Fields missing from the text keep their initial values, so a bare date needs no time.
    std::sscanf(text, "%d-%hhu-%hhu %hhu:%hhu:%hhu", &year, &date.month, &date.day, &date.hour, &date.minute,
                &date.second);
    // The year is kept as an offset from 1900 in one byte: 2024 becomes 124, and 2155 is the last
    // that fits.
    date.year = static_cast<std::uint8_t>(year - 1900);
    return date;
}

std::optional<ServerDate> AtOrNever(const char* text)
{
    return text ? std::optional(At(text)) : std::nullopt;
}

ScheduleException On(const char* day, std::uint8_t runValue)
{
    return {ServerDateToSeconds(At(day)), runValue};
}

// A set bit bars a weekday, with bit 0 for Sunday: 0x41 bars Sunday and Saturday, 0x20 Friday.
// DayTable works the other way round, with a nonzero entry for a day that runs.
constexpr WeekdayMask kNoWeekends = 0x41;
constexpr WeekdayMask kNoFridays = 0x20;
constexpr DayTable kWorkingDays{0, 1, 1, 1, 1, 1, 0};

using ServerDates = twtest::SiteTest;

TEST_F(ServerDates, ConvertToAndFromSeconds)
{
    EXPECT_EQ(ServerDateToSeconds(At("2000-02-29 01:02:03")), 951786123u);
    EXPECT_EQ(SecondsToServerDate(0xFFFFFFFF), At("2106-02-07 06:28:15"));
    // DOS time counts in steps of two seconds, so 01:02:03 comes back as 01:02:02, one second
    // less.
    EXPECT_EQ(SecondsToDosDateTime(951786123), 0x285D0841u);
    EXPECT_EQ(DosDateTimeToSeconds(0x285D0841), 951786122u);
    EXPECT_EQ(SecondsToDosDateTime(ServerDateToSeconds(At("1979-12-31"))), 0u);
    EXPECT_EQ(DosDateTimeToSeconds(0), 0u);
    EXPECT_EQ(DaysInMonth(At("2100-02-01")), 28);

    clock.SetNow(QDateTime({2024, 3, 15}, {10, 0}, Qt::OffsetFromUTC, -3600));
    EXPECT_EQ(UtcToLocalSeconds(10'000), 6'400u);
    EXPECT_EQ(LocalToUtcSeconds(6'400), 10'000u);
}

TEST_F(ServerDates, NoDateMeansTheChosenServersClock)
{
    SetDateConnection(site::AddServer("FS1").SetClockOffset(std::chrono::hours(-365 * 24 - 1)).Connection());
    // From 2024-03-15 10:00, 365 days back is 2023-03-16 because 29 February lies between, and one
    // more hour gives 09:00. That day is a Thursday, hence 4 below.
    EXPECT_EQ(SecondsToServerDate(0), At("2023-03-16 09:00"));
    EXPECT_FALSE(IsLeapYear());
    EXPECT_EQ(WeekdayOfDate(), 4);
    SetDateConnection(0);
    EXPECT_EQ(CurrentServerDate(), At("2024-03-15 10:00"));
}

TEST_F(ServerDates, IntervalsCrossMonthEnds)
{
    // 31 February runs over into March: by three days in 2023, by two in 2024. The five hours
    // beside the month in the next case add nothing.
    EXPECT_EQ(AddDateInterval(At("2023-01-31"), {.months = 1}), At("2023-03-03"));
    EXPECT_EQ(AddDateInterval(At("2024-01-31"), {.months = 1, .hours = 5}), At("2024-03-02"));
    EXPECT_EQ(AddDateInterval(At("2023-12-31 23:00"), {.minutes = 90}), At("2024-01-01 00:30"));
    EXPECT_EQ(AddDateInterval(At("2024-01-01"), {.days = 366}), At("2025-01-01"));
    EXPECT_EQ(AddDateInterval(At("2024-01-01"), {.hours = 480, .minutes = 1440}), At("2024-01-22"));
    EXPECT_EQ(AddDateInterval(At("2024-01-01"), {.months = 0xFFFF}), std::nullopt);
    EXPECT_EQ(SubtractDateInterval(At("2024-03-01"), {.days = 1}), At("2024-02-29"));
    EXPECT_EQ(SubtractDateInterval(At("2024-01-01 00:30"), {.minutes = 90}), At("2023-12-31 23:00"));
    EXPECT_EQ(SubtractDateInterval(At("2024-04-01"), {.months = 13, .days = 1}), At("2023-02-28"));
}

TEST(Schedules, FindTheirNextRun)
{
    // The base itself is no run, but a run exactly at `now` counts. Exceptions match by day: the 9
    // set for 13:00 opens Sunday the 17th despite the later 0. Only the mask's low seven bits
    // matter, so 0xFF80 bars nothing. No run comes from an empty interval, from a mask with all
    // seven days, or from whole weeks that keep landing on a barred weekday, even where an
    // exception would open the day.
    const struct {
        const char* base;
        const char* now;
        DateInterval interval;
        WeekdayMask mask;
        std::vector<ScheduleException> exceptions;
        const char* next;
    } cases[] = {
        {"2024-02-28 22:00", "2024-02-28 22:00", {.days = 1}, 0, {}, "2024-02-29 22:00"},
        {"2023-02-01 22:00", "2023-02-28 22:00", {.days = 1}, 0, {}, "2023-02-28 22:00"},
        {"2024-03-14 22:00", "2024-03-15 23:00", {.days = 1}, kNoWeekends, {}, "2024-03-18 22:00"},
        {"2023-12-31 01:00", "2024-02-01", {.months = 1}, 0, {}, "2024-03-02 01:00"},
        {"2020-01-01 18:15", "2024-03-15 10:00", {.hours = 6}, 0, {}, "2024-03-15 12:15"},
        {"2024-03-14 00:00", "2024-03-15 01:00", {.hours = 7}, 0, {}, "2024-03-15 04:00"},
        {"2024-03-15",
         "2024-03-15",
         {.days = 1},
         kNoWeekends,
         {{}, On("2024-03-17 13:00", 9), On("2024-03-17", 0)},
         "2024-03-17"},
        {"2024-03-15", "2024-03-15", {.days = 1}, 0xFF80, {On("2024-03-16", 0)}, "2024-03-17"},
        {"2024-03-15", "2024-03-15", {}, 0, {}, nullptr},
        {"2024-03-15", "2024-03-15", {.days = 1}, 0x7F, {On("2024-03-16", 1)}, nullptr},
        {"2024-03-15", "2024-03-15", {.days = 7}, kNoFridays, {On("2024-03-22", 1)}, nullptr},
        {"2024-03-15", "2024-03-15", {.days = 14}, kNoFridays, {}, nullptr},
        {"2024-03-15", "2024-03-15", {.hours = 168}, kNoFridays, {}, nullptr},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ScheduleNextRun(At(test.base), At(test.now), test.interval, test.mask, test.exceptions),
                  AtOrNever(test.next))
            << "case " << &test - cases;

    const ServerDate friday = At("2024-03-15 20:00");
    EXPECT_EQ(NextRunByDayTable(friday, At("2024-03-01"), kWorkingDays), At("2024-03-18 20:00"));
    EXPECT_EQ(NextRunByDayTable(friday, friday, {}, std::array{On("2024-03-16", 1)}), std::nullopt);
}

TEST(Schedules, ATimeOfDayCountsToTheMinute)
{
    const ServerSeconds time = ServerDateToSeconds(At("1999-01-01 22:30"));
    // Seconds are dropped, so 22:30:59 still matches 22:30 on the same day, while 22:31 moves on
    // to the next. By the same rule a window includes its first minute and excludes its last.
    const ServerDate evening = At("2024-02-29 22:30:59");
    EXPECT_EQ(NextTimeOfDayOnOrAfter(evening, time), At("2024-02-29 22:30"));
    EXPECT_EQ(NextTimeOfDayOnOrAfter(At("2024-02-29 22:31"), time), At("2024-03-01 22:30"));
    EXPECT_FALSE(NextTimeOfDayOnOrAfter(evening, 0));
    EXPECT_TRUE(NextRunInWindow(evening, time, evening, At("2024-03-01")));
    EXPECT_FALSE(NextRunInWindow(evening, time, At("2024-02-01"), evening));
}

TEST(Schedules, KnowTheLastRunOfAWeekAndOfAMonth)
{
    // Closing Friday the 29th makes Thursday the 28th the last run of both week and month. The
    // value 2 makes the 22nd a daily run, which leaves the 21st as the last of its week.
    const std::array easter{On("2024-03-29", 0), On("2024-03-22", 2)};
    const auto classOf = [&](const char* day, bool withMonthEnd = true) {
        return ClassifyRunDay(At(day), kWorkingDays, withMonthEnd, easter);
    };
    EXPECT_EQ(classOf("2024-03-14"), RunDayClass::Daily);
    EXPECT_EQ(classOf("2024-03-15"), RunDayClass::LastOfWeek);
    EXPECT_EQ(classOf("2024-03-21"), RunDayClass::LastOfWeek);
    EXPECT_EQ(classOf("2024-03-22"), RunDayClass::Daily);
    EXPECT_EQ(classOf("2024-03-28"), RunDayClass::LastOfMonth);
    EXPECT_EQ(classOf("2024-03-28", false), RunDayClass::LastOfWeek);
    EXPECT_EQ(classOf("2024-03-29"), RunDayClass::NoRun);
    EXPECT_EQ(IsRunDay(At("2024-03-22"), kWorkingDays, true, easter), 2);
    // The search starts at the given day, so the runs up to the 28th don't count.
    EXPECT_EQ(LastRunWeekdayOfWeek(At("2024-03-29"), kWorkingDays, easter), kNoRunWeekday);
    EXPECT_EQ(LastRunDayOfMonth(At("2024-03-29"), kWorkingDays, easter), kNoRunDayOfMonth);
}

} // namespace
} // namespace twstatus
