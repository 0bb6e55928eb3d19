#pragma once

// The rules for what a medium may be written with, and what it is then called.

#include "unitdesk/devices/records/records.h"
#include "unitdesk/shell/support/res_library.h"

#include <QDate>

#include <functional>

namespace unitdesk {

constexpr int kLongestMediumName = 23;
/// A request carries no more of it.
constexpr int kLongestSerial = 31;

/// What keeps a medium from being formatted, assigned or erased, in the order in which they are looked for.
enum Obstacle : unsigned {
    kNoObstacle = 0,
    kDismounted = 1,
    kCleaningTape = 2,
    kMigratedData = 4,
    kWriteProtected = 8,
};

/// The first that holds.
Obstacle ObstacleOf(const CMediaRecord& medium);

/// For a set of obstacles met among a changer's media: why none is left, and what to say when some are.
Text WhyNoMediumIsLeft(unsigned obstacles);
std::optional<Text> WhySomeAreLeftOut(unsigned obstacles);

/// The medium's own serial, or else in a changer its bar code.
std::string SerialOfMedium(const CMediaRecord& medium);

/// Raises the serial's trailing digits until it is free. One without such digits stays as it is.
std::string NextFreeSerial(std::string serial, const std::function<bool(const std::string&)>& isFree);

/// "DAILY_1007"; the serial loses its beginning where both do not fit.
std::string NameFromPool(std::string_view pool, std::string_view serial);

// An expiry travels as the local midnight of its date, without daylight saving, in seconds since 1970.
/// Invalid for 0 and for `kUnset`.
QDate ExpiryDate(std::uint32_t calendarTime);
/// Empty for a date that 32 bits cannot hold.
std::optional<std::uint32_t> ExpiryTime(QDate date);

} // namespace unitdesk
