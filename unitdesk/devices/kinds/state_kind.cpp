/*
 * Paints the list item of a changer or drive: the SCSI id and LUN as small pictures, then the
 * icon, then one or two lines of text. Each step moves the left edge of the rectangle for the
 * next, so their order sets the layout.
 */
#include "unitdesk/devices/kinds/state_kind.h"

#include "platform/base/text.h"
#include "unitdesk/devices/records/lookups.h"

namespace unitdesk {
namespace {

// The index is the number shown, so the order matters.
constexpr Bitmap kNumberPictures[] = {Bitmap::Number0, Bitmap::Number1, Bitmap::Number2, Bitmap::Number3,
                                      Bitmap::Number4, Bitmap::Number5, Bitmap::Number6, Bitmap::Number7};
constexpr int kNumberCell = 12;
constexpr QPoint kAddressInItem(4, 10);

} // namespace

QPixmap LoadNumberPicture(std::uint8_t number)
{
    return number < std::size(kNumberPictures) ? LoadResBitmap(kNumberPictures[number]) : QPixmap();
}

void DrawScsiAddress(QPainter& painter, QRect& rect, int top, const CDeviceRecord& device)
{
    for (const std::uint8_t number : {device.ScsiId, device.Lun}) {
        // A number above 7 gives a null picture, yet the edge still moves on, which keeps the
        // icons of all items in one column.
        DrawBitmapAt(painter, LoadNumberPicture(number), rect.left(), top);
        rect.setLeft(rect.left() + kNumberCell);
    }
}

LabelledValues IdentityLines(const CDeviceRecord& device)
{
    return {{Text::VendorLabel, base::ToQString(device.Vendor)},
            {Text::ProductLabel, base::ToQString(device.Product)},
            {Text::RevisionLabel, base::ToQString(device.Revision)}};
}

void CStateKind::DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned listFlags) const
{
    if (!node)
        return;
    const CDeviceRecord& device = node->Device();
    // From a left edge of 0 the numbers stand at 4 and 16, the icon at 32 and the texts at 66.
    rect.setLeft(rect.left() + kAddressInItem.x());
    DrawScsiAddress(painter, rect, rect.top() + kAddressInItem.y(), device);
    DrawItemIcon(painter, rect, IconOf(*node), device);

    const bool withAdapter = listFlags & kListAdapter;
    if (withAdapter)
        DrawItemLine(painter, rect, Qt::AlignTop, base::ToQString(GetAdapterNameOfDevice(device)));
    // Without the adapter the vendor moves to the upper line and the lower one stays blank.
    DrawItemLine(painter, rect, withAdapter ? Qt::AlignBottom : Qt::AlignTop, base::ToQString(device.Vendor));
}

} // namespace unitdesk
