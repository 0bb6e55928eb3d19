#pragma once

// TWLOCALE's dates and times, in the forms in which the operator types them. The numbers need not be valid.

#include <QString>

namespace twlocale {

/// "1996-03-01". A year below 1900 is counted from 1900.
QString TWFORMATDATE(int year, int month, int day);
/// "21:30:00"
QString TWFORMATTIME(int hours, int minutes, int seconds);

} // namespace twlocale
