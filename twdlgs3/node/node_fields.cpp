#include "twdlgs3/node/node_fields.h"

#include "platform/base/text.h"

#include <QRegularExpressionValidator>

namespace twdlgs3 {

IpxAddressField::IpxAddressField()
{
    constexpr int kColumns = 24;
    setInputMask(">HHHHHHHH-HHHHHHHHHHHH;_");
    SetColumns(kColumns);
}

std::string IpxAddressField::Address() const
{
    return text() == "-" ? std::string() : base::ToBytes(displayText().replace(u'_', u' '));
}

VersionField::VersionField()
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"([0-9]?(\.[0-9]{0,2})?)"), this));
}

WordPair::WordPair(ui::Id viewId, ui::Id editId)
    : IntegerPair(viewId, editId, 0, std::numeric_limits<std::uint16_t>::max())
{
}

void WordPair::Show(std::uint16_t value, bool editable)
{
    SetEditable(editable);
    SetBytes(std::to_string(value));
}

} // namespace twdlgs3
