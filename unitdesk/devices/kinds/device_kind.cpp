/*
 * Carries what the kinds of nodes share: the size and drawing of the detail pane, a plain list
 * item, and a lookup that hides hidden nodes. For the pane, the kind supplies a description and a
 * picture, and the same description serves both measuring and drawing. List items go through two
 * helpers in order: the icon first, which shrinks the rectangle, then the lines of text in what is
 * left.
 */
#include "unitdesk/devices/kinds/device_kind.h"

#include "platform/base/text.h"
#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {
namespace {

constexpr QSize kSizeWithoutNode(400, 350);
// The icon ends at x 36, two pixels before the texts at 38, and at y 34, which leaves two pixels
// at the foot of a 36 pixel item.
constexpr QRect kIconInItem(4, 2, 32, 32);
constexpr int kTextIndent = 38;
constexpr int kLineHeight = 15;

} // namespace

CDeviceKind::CDeviceKind(KindNumber kind, Text name, Icon icon)
    : kind_(kind), name_(LoadResString(name)), icon_(LoadResIcon(icon))
{
}

void CDeviceKind::LaunchInfo(CDeviceNode* node)
{
    if (node)
        OpenOperationDialog(DialogTemplate::InfoSheet, node);
}

QSize CDeviceKind::MeasureItem(const QFontMetrics* metrics, const CDeviceNode* node, bool withPicture) const
{
    // Without a font or a node there is nothing to measure, so a fixed size stands in.
    if (!metrics || !node)
        return kSizeWithoutNode;
    return Describe(*node).Measure(*metrics, withPicture ? LoadPicture(*node) : QPixmap());
}

void CDeviceKind::DrawItem(QPainter& painter, const CDeviceNode* node, QSize extent, bool withPicture) const
{
    if (node)
        Describe(*node).Draw(painter, extent.width(), withPicture ? LoadPicture(*node) : QPixmap());
}

void CDeviceKind::DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned) const
{
    if (!node)
        return;
    DrawItemIcon(painter, rect, GetIcon(), node->Record());
    DrawItemLine(painter, rect, Qt::AlignVCenter, base::ToQString(node->Record().Name));
}

KindRecordResult CDeviceKind::LookupNode(const std::string& name, CDeviceNode*& node) const
{
    // Any other result, and a hidden node too, ends as `NotFound` with a null node.
    if (nodes_.FindNode(name, node) == KindRecordResult::Done && !node->IsHidden())
        return KindRecordResult::Done;
    node = nullptr;
    return KindRecordResult::NotFound;
}

KindRecordResult CDeviceKind::FirstNode(NodeWalk& walk) const
{
    // A walk left over from an earlier round starts afresh; `NextNode` then goes on with the same
    // walk.
    walk = {};
    return nodes_.Advance(walk);
}

void CDeviceKind::DrawItemIcon(QPainter& painter, QRect& rect, const QIcon& icon, const CListRecord& record)
{
    // Taken before the rectangle shrinks, since the icon's place counts from the item's own
    // corner.
    const QRect place = kIconInItem.translated(rect.topLeft());
    icon.paint(&painter, place);
    DrawSmallBadge(painter, place, record);
    rect.adjust(kTextIndent, kItemPadding, -kItemPadding, -kItemPadding);
}

void CDeviceKind::DrawItemLine(QPainter& painter, const QRect& rect, Qt::Alignment where, const QString& text)
{
    // The two lines meet in the middle, so that the spare room falls between the items whatever the font.
    QRect line(rect.left(), rect.top() + rect.height() / 2, rect.width(), kLineHeight);
    // In a 36 pixel item at y 0 the padding leaves 2 to 34, so the middle is 18: the lower line
    // starts there, the upper at 3 and the single one at 11, as -15 / 2 gives -7.
    if (where != Qt::AlignBottom)
        line.translate(0, where == Qt::AlignTop ? -kLineHeight : -kLineHeight / 2);
    painter.drawText(line, Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace unitdesk
