#include "twstatus/app/tree/loaders/dates.h"

#include "platform/base/clock.h"

namespace twstatus {

PackedDate PackDate(const QDateTime& time)
{
    return PackedDate::From(time.toUTC().date());
}

QDateTime DateBefore(QDateTime& now, int count, DateUnit unit)
{
    if (now.isNull())
        now = base::Now();
    const QDateTime midnight = now.toUTC().date().startOfDay(Qt::UTC);
    if (unit == DateUnit::Days)
        return midnight.addDays(-count);
    return unit == DateUnit::Months ? midnight.addMonths(-count) : midnight.addYears(-count);
}

} // namespace twstatus
