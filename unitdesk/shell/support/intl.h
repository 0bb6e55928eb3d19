#pragma once

// Dates and times as the workstation's international settings want them.

#include <QString>

namespace unitdesk {

/// Reads section "intl" of WIN.INI. Until then the defaults hold: month first, and the 24-hour clock.
void ReadIntlSettings();

/// The year always has two digits.
QString FormatDate(int year, int month, int day);
/// A negative second shows none. One of 60 or more shows none either, and forces the 24-hour clock.
QString FormatTime(int hour, int minute, int second);

} // namespace unitdesk
