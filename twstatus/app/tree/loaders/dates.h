#pragma once

// Dates for asking the product's database, all in universal time.

#include "common/records/date_time.h"

namespace twstatus {

using PackedDate = records::RecordDate;

enum class DateUnit { Days = 0, Months = 1, Years = 2 };

PackedDate PackDate(const QDateTime& time);
/// The midnight that many days, months or years before `now`. A null `now` is first set to the present.
QDateTime DateBefore(QDateTime& now, int count, DateUnit unit);

} // namespace twstatus
