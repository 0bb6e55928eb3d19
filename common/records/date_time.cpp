/*
 * Converts dates and times between Qt's types, their parts and 32-bit numbers. The largest unit
 * sits in the highest bits, so packed values sort by time.
 */
#include "common/records/date_time.h"

namespace records {
namespace {

std::uint8_t Byte(auto value)
{
    return static_cast<std::uint8_t>(value);
}

} // namespace

RecordDate RecordDate::From(QDate date)
{
    return {static_cast<std::uint16_t>(date.year()), Byte(date.month()), Byte(date.day())};
}

RecordDate RecordDate::FromPacked(std::uint32_t packed)
{
    return {static_cast<std::uint16_t>(packed >> 16), Byte(packed >> 8), Byte(packed)};
}

std::uint32_t RecordDate::Packed() const
{
    // 15 March 2024 gives 0x07E8030F: year 0x07E8, month 0x03, day 0x0F.
    return std::uint32_t{year} << 16 | std::uint32_t{month} << 8 | day;
}

RecordTime RecordTime::From(QTime time)
{
    // An invalid QTime reports -1 for its parts, which Byte would turn into 255.
    return time.isValid() ? RecordTime{Byte(time.hour()), Byte(time.minute()), Byte(time.second())} : RecordTime{};
}

RecordTime RecordTime::FromPacked(std::uint32_t packed)
{
    return {Byte(packed >> 24), Byte(packed >> 16), Byte(packed >> 8), Byte(packed)};
}

std::uint32_t RecordTime::Packed() const
{
    return std::uint32_t{hours} << 24 | std::uint32_t{minutes} << 16 | std::uint32_t{seconds} << 8 | hundredths;
}

Stamp Stamp::From(const QDateTime& moment)
{
    return {RecordDate::From(moment.date()), RecordTime::From(moment.time())};
}

} // namespace records
