#include "unitdesk/shell/support/exchange.h"

#include "platform/base/dos_time.h"
#include "platform/base/format.h"

namespace unitdesk {

void DdxDateControl(Exchange exchange, ui::DateField& field, std::uint32_t& date)
{
    if (exchange == Exchange::Save)
        date = base::PackDosDateTime(field.Date().value_or(QDate()));
    else if (const QDate stored = base::UnpackDosDate(date); stored.isValid())
        field.SetDate(stored);
}

void DdxLongControl(Exchange exchange, ui::IntegerField& field, std::uint32_t& value)
{
    if (exchange == Exchange::Save)
        value = static_cast<std::uint32_t>(field.Value());
    else
        field.SetValue(static_cast<std::int32_t>(value));
}

void DdxNumberDisplay(Exchange exchange, QLineEdit& field, std::uint32_t value, bool groupThousands)
{
    if (exchange == Exchange::Load)
        field.setText(groupThousands ? base::GroupThousands(value) : QString::number(value));
}

} // namespace unitdesk
