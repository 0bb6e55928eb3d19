#pragma once

// Moves numbers between a dialog's members and its fields.

#include "platform/ui/fields.h"

namespace unitdesk {

enum class Exchange { Load, Save };

/// The date is packed as DOS does. Loading 0 leaves the field as it is; a field without such a date saves 0.
void DdxDateControl(Exchange exchange, ui::DateField& field, std::uint32_t& date);
void DdxLongControl(Exchange exchange, ui::IntegerField& field, std::uint32_t& value);
/// Only shows the number; saving does nothing.
void DdxNumberDisplay(Exchange exchange, QLineEdit& field, std::uint32_t value, bool groupThousands);

} // namespace unitdesk
