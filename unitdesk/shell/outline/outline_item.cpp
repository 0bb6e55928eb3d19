/*
 * Builds an outline item from its fields and hands them back for a copy.
 */
#include "unitdesk/shell/outline/outline_item.h"

namespace unitdesk {

// `expandedImage` copies `fields.image` before the body moves it away, and `flags` is set before
// `Has` reads it.
COutlineItem::COutlineItem(OutlineFields fields)
    : expandedImage(fields.expandedImage.isNull() ? fields.image : fields.expandedImage),
      data2(std::move(fields.data2)),
      data1_(std::move(fields.data1))
{
    m_nType = fields.key;
    m_nSelState = fields.state;
    flags = static_cast<std::uint16_t>(fields.flags);
    image = std::move(fields.image);
    m_csText = std::move(fields.text);
    if (Has(kForeignData))
        DisownData();
}

OutlineFields COutlineItem::Fields() const
{
    return {m_nType, m_nSelState, flags, image, m_csText, data1_, data2, expandedImage};
}

void COutlineItem::DisownData()
{
    data1_.Disown();
    data2.Disown();
}

} // namespace unitdesk
