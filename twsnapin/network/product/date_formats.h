#pragma once

// Dates and times as the workstation writes them, by section "intl" of WIN.INI. Lists format thousands of them, so a
// program reads those settings once.

#include <string>

namespace twnet {

/// "03/09/1997" unless another order or separator is set. The year is a full one, or counted from 1900.
std::string TWFORMATDATE(int year, int month, int day);
/// "14:05:09", or "02:05:09 PM" with the twelve-hour clock.
std::string TWFORMATTIME(int hour, int minute, int second);

} // namespace twnet
