/*
 * Turns record dates, times and stamps into text for display or sorting, and calculates with them.
 * An unset date gives empty text.
 */
#include "twdlgs3/database/dates.h"

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "standins/resources/twres3/twres3.h"
#include "standins/twlocale/twlocale.h"

namespace twdlgs3 {

QString FormatRecordDate(records::RecordDate date)
{
    return date.IsSet() ? twlocale::TWFORMATDATE(date.year, date.month, date.day) : QString();
}

QString FormatRecordTime(records::RecordTime time)
{
    return twlocale::TWFORMATTIME(time.hours, time.minutes, time.seconds);
}

QString FormatStamp(records::Stamp stamp)
{
    return stamp.date.IsSet() ? FormatRecordDate(stamp.date) + u' ' + FormatRecordTime(stamp.time) : QString();
}

// Fixed widths with the largest unit first make text order the order of time: 1 March 1996,
// 21:30:00 becomes "19960301213000".
QString FormatSortKey(records::Stamp stamp)
{
    const auto [date, time] = stamp;
    if (!date.IsSet())
        return {};
    return base::FormatText("%04d%02d%02d%02d%02d%02d", date.year, date.month, date.day, time.hours, time.minutes,
                            time.seconds);
}

QString FormatElapsed(records::Stamp end, records::Stamp start)
{
    using namespace std::chrono;
    const auto moment = [](records::Stamp stamp) { return QDateTime(stamp.date.ToQDate(), stamp.time.ToQTime()); };
    // An end before the start counts as 0. Hours are not wrapped into days, so 90,061 seconds give
    // "25:01:01", while 59 seconds give "00:00:59".
    const hh_mm_ss elapsed(seconds(std::max<qint64>(moment(start).secsTo(moment(end)), 0)));
    if (elapsed.hours() == 0h)
        return base::FormatText("00:%02lu:%02lu", elapsed.minutes().count(), elapsed.seconds().count());
    return base::FormatText("%lu:%02lu:%02lu", elapsed.hours().count(), elapsed.minutes().count(),
                            elapsed.seconds().count());
}

QString Duration::InHoursAndMinutes() const
{
    using namespace twres3;
    return base::FormatText("%lu%s %02lu%s", hours, TWGETSTRING(Text::HoursUnit), minutes,
                            TWGETSTRING(Text::MinutesUnit));
}

records::RecordDate TodayAsRecordDate()
{
    return records::RecordDate::From(base::Now().date());
}

records::Stamp GetNowStamp()
{
    return records::Stamp::From(base::Now());
}

records::RecordDate DateMinusDays(records::RecordDate date, std::uint16_t days)
{
    // Counting from 1 January lets months and days carry over instead of yielding an invalid date.
    // For 1 March 1996 less 1 day, two months lead to 1 March, and adding 1 - 1 - 1 = -1 day gives
    // 29 February.
    return records::RecordDate::From(QDate(date.year, 1, 1).addMonths(date.month - 1).addDays(date.day - 1 - days));
}

} // namespace twdlgs3
