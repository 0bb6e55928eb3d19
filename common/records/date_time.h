#pragma once

// Dates and times as database records hold them, four bytes each. Stored values need not be valid ones.

#include <QDateTime>

#include <compare>
#include <cstdint>

namespace records {

/// All zero means "no date".
struct RecordDate {
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;

    /// An invalid date gives "no date".
    static RecordDate From(QDate date);
    static RecordDate FromPacked(std::uint32_t packed);

    bool IsSet() const { return Packed() != 0; }
    QDate ToQDate() const { return {year, month, day}; }
    /// The four bytes read as one number.
    std::uint32_t Packed() const;

    auto operator<=>(const RecordDate&) const = default;
};

struct RecordTime {
    std::uint8_t hours = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t hundredths = 0;

    /// To the whole second. An invalid time gives midnight.
    static RecordTime From(QTime time);
    static RecordTime FromPacked(std::uint32_t packed);

    QTime ToQTime() const { return {hours, minutes, seconds}; }
    std::uint32_t Packed() const;

    auto operator<=>(const RecordTime&) const = default;
};

/// A date and the time behind it.
struct Stamp {
    RecordDate date;
    RecordTime time;

    static Stamp From(const QDateTime& moment);

    auto operator<=>(const Stamp&) const = default;
};

void DescribeDate(auto& fields, std::size_t offset, auto& date)
{
    fields.Number(offset, date.day);
    fields.Number(offset + 1, date.month);
    fields.Number(offset + 2, date.year);
}

void DescribeTime(auto& fields, std::size_t offset, auto& time)
{
    fields.Number(offset, time.hundredths);
    fields.Number(offset + 1, time.seconds);
    fields.Number(offset + 2, time.minutes);
    fields.Number(offset + 3, time.hours);
}

void DescribeStamp(auto& fields, std::size_t offset, auto& stamp)
{
    DescribeDate(fields, offset, stamp.date);
    DescribeTime(fields, offset + 4, stamp.time);
}

} // namespace records
