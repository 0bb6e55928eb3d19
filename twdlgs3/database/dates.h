#pragma once

// The dates and times of database records, as the pages and lists show them.

#include "common/records/date_time.h"

namespace twdlgs3 {

/// Empty for "no date".
QString FormatRecordDate(records::RecordDate date);
/// Zero is midnight.
QString FormatRecordTime(records::RecordTime time);
/// The date, a blank and the time; empty without a date.
QString FormatStamp(records::Stamp stamp);
/// "19960301213000", which sorts as text; empty without a date.
QString FormatSortKey(records::Stamp stamp);
/// From `start` to `end` in local time, as "26:03:09" or "00:03:09". An end before the start gives no time at all.
QString FormatElapsed(records::Stamp end, records::Stamp start);

/// A usage time in the parts in which it is shown.
struct Duration {
    explicit Duration(std::uint32_t total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    /// "26 h 03 min"
    QString InHoursAndMinutes() const;

    std::uint32_t hours;
    std::uint32_t minutes;
    std::uint32_t seconds;
};

records::RecordDate TodayAsRecordDate();
/// Local time, to the whole second.
records::Stamp GetNowStamp();
/// A day or month beyond its range runs over into the next month or year.
records::RecordDate DateMinusDays(records::RecordDate date, std::uint16_t days);

} // namespace twdlgs3
