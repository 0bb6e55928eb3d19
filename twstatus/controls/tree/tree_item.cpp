/*
 * Makes tree items from raw fields, converting OEM texts to the workstation's character set unless
 * they are marked as converted, and defines how items are copied.
 */
#include "twstatus/controls/tree/tree_item.h"

#include "platform/base/text.h"

namespace twstatus {

CTreeItem::CTreeItem(TreeFields fields)
    : displayText(base::ToQString(fields.ansi ? fields.displayText : base::OemToAnsi(fields.displayText))),
      m_pvData(std::move(fields.data)),
      m_pvData2(std::move(fields.data2))
{
    m_csText = base::ToQString(fields.ansi ? fields.text : base::OemToAnsi(fields.text));
    image = std::move(fields.picture);
    m_nType = fields.type;
    m_nSelState = fields.state;
    // Only the low 16 bits are kept: 0x10010 becomes 0x0010, which is `kNeverExpands`.
    flags = static_cast<std::uint16_t>(fields.flags);
}

CTreeItem::CTreeItem(const CTreeItem& other)
    : Item(other), displayText(other.displayText), m_pvData(other.m_pvData), m_pvData2(other.m_pvData2)
{
}

CTreeItem& CTreeItem::operator=(const CTreeItem& other)
{
    Item::operator=(other);
    displayText = other.displayText;
    return *this;
}

} // namespace twstatus
