/*
 * Decides what keeps a medium from being written, and works out serials, names and expiry times.
 * ObstacleOf gives one obstacle for one medium; joined into a set, these bits select a message in
 * WhyNoMediumIsLeft or WhySomeAreLeftOut. The serial and name functions work on text alone and
 * leave the question of what is free to the caller's `isFree`. ExpiryTime never gives 0 or kUnset,
 * the two values that ExpiryDate reads as no date.
 */
#include "unitdesk/devices/dialogs/labelling.h"

#include "unitdesk/shell/support/decimal_strings.h"

#include <QDateTime>

#include <ctime>

namespace unitdesk {

// The first hit wins: a cleaning tape that is also dismounted counts as kDismounted alone, so one
// medium adds at most one bit to a set.
Obstacle ObstacleOf(const CMediaRecord& medium)
{
    if (IsMediaState40794(medium))
        return kDismounted;
    if (IsMediaState40098(medium))
        return kCleaningTape;
    if (medium.KindMarker == tape::MediaKind::Hsm)
        return kMigratedData;
    return IsMediaState40044(medium) ? kWriteProtected : kNoObstacle;
}

Text WhyNoMediumIsLeft(unsigned obstacles)
{
    // By the set's bits.
    static constexpr Text kTexts[] = {
        Text::ChangerIsEmpty,
        Text::AllDismounted,
        Text::AllCleaning,
        Text::AllDismountedCleaning,
        Text::AllMigrated,
        Text::AllDismountedMigrated,
        Text::AllCleaningMigrated,
        Text::AllDismountedCleaningMigrated,
        Text::AllProtected,
        Text::AllDismountedProtected,
        Text::AllCleaningProtected,
        Text::AllDismountedCleaningProtected,
        Text::AllMigratedProtected,
        Text::AllDismountedMigratedProtected,
        Text::AllCleaningMigratedProtected,
        Text::AllUnusable,
    };
    // The bits add up to the index: kDismounted (1) with kMigratedData (4) gives 5,
    // AllDismountedMigrated. The entries must keep that order, and the remainder stops bits beyond
    // the four from reading past the end.
    return kTexts[obstacles % std::size(kTexts)];
}

// Also empty for cleaning tapes alone, since masking their bit leaves 0.
std::optional<Text> WhySomeAreLeftOut(unsigned obstacles)
{
    // Nobody misses a cleaning tape in such a list.
    switch (obstacles & ~kCleaningTape) {
    case kDismounted: return Text::SomeDismounted;
    case kMigratedData: return Text::SomeMigrated;
    case kWriteProtected: return Text::SomeProtected;
    case kDismounted | kMigratedData: return Text::SomeDismountedMigrated;
    case kDismounted | kWriteProtected: return Text::SomeDismountedProtected;
    case kMigratedData | kWriteProtected: return Text::SomeMigratedProtected;
    case kDismounted | kMigratedData | kWriteProtected: return Text::SomeDismountedMigratedProtected;
    default: return std::nullopt;
    }
}

std::string SerialOfMedium(const CMediaRecord& medium)
{
    return medium.AltName.empty() && medium.IsInChanger() ? medium.ThirdText : medium.AltName;
}

std::string NextFreeSerial(std::string serial, const std::function<bool(const std::string&)>& isFree)
{
    serial = serial.substr(0, kLongestSerial);
    // When all characters are digits, npos + 1 wraps to 0, the right start. For "AB12" it is 2, so
    // "12" is raised to "13" and "AB13" is tried next.
    const std::size_t firstDigit = serial.find_last_not_of("0123456789") + 1;
    // Without trailing digits the loop ends before `isFree` is asked, so the serial comes back
    // untested.
    for (std::string raised; firstDigit < serial.size() && !isFree(serial);) {
        if (AddDecimalStrings(serial.c_str() + firstDigit, "1", raised) != DecimalSum::Done)
            break;
        serial.replace(firstDigit, serial.npos, raised);
    }
    return serial;
}

std::string NameFromPool(std::string_view pool, std::string_view serial)
{
    const std::string head = (std::string(pool) + '_').substr(0, kLongestMediumName);
    // Pool "DAILY" takes 6 characters with its underscore and leaves 17, so a serial of 20 keeps
    // its last 17. The head is already cut to 23, which keeps the subtraction from going below 0.
    const std::size_t taken = std::min(serial.size(), kLongestMediumName - head.size());
    return head + std::string(serial.substr(serial.size() - taken));
}

QDate ExpiryDate(std::uint32_t calendarTime)
{
    return calendarTime == 0 || calendarTime == kUnset ? QDate() : QDateTime::fromSecsSinceEpoch(calendarTime).date();
}

std::optional<std::uint32_t> ExpiryTime(QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    constexpr int kYearZero = 1900;
    // Months count from 0 and years from 1900: 5 March 2024 is month 2 of year 124.
    std::tm midnight{
        .tm_mday = date.day(), .tm_mon = date.month() - 1, .tm_year = date.year() - kYearZero, .tm_isdst = 0};
    // Where summer time is the standard, its midnight falls on the evening before in winter.
    const qint64 time = std::max<qint64>(std::mktime(&midnight), date.startOfDay().toSecsSinceEpoch());
    return time > 0 && time < kUnset ? std::optional(static_cast<std::uint32_t>(time)) : std::nullopt;
}

} // namespace unitdesk
