#pragma once

// A date and time in 32 bits, as DOS and NetWare pack them: the date in the high word, the time in the low.
// Packed values compare as their moments do.

#include <QDate>

#include <cstdint>

namespace base {

constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;

/// Seconds are rounded down to an even number. 0 for an invalid date, or one outside the years above.
inline std::uint32_t PackDosDateTime(QDate date, QTime time = QTime(0, 0))
{
    if (!date.isValid() || date.year() < kFirstDosYear || date.year() > kLastDosYear)
        return 0;
    const auto high = static_cast<std::uint32_t>((date.year() - kFirstDosYear) << 9 | date.month() << 5 | date.day());
    return high << 16 | static_cast<std::uint32_t>(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
}

/// Invalid for 0, and for whatever else names no day.
inline QDate UnpackDosDate(std::uint32_t packed)
{
    const int high = static_cast<int>(packed >> 16);
    return QDate(kFirstDosYear + (high >> 9), high >> 5 & 0x0F, high & 0x1F);
}

} // namespace base
