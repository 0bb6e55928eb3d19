/*
 * Words, enables and paints the media. Whether a medium is blocked and whether it lies in a
 * changer or a drive decide most of it: which commands apply, and how much the pane tells. A list
 * item has a name line and a second line, both steered by the list flags, with the texts built by
 * the helpers at the top.
 */
#include "unitdesk/devices/kinds/media_kind.h"

#include "platform/base/format.h"
#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/kinds/state_kind.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

QString NameLine(const CMediaRecord& medium, unsigned listFlags)
{
    // The slot, and with it the pending name, shows only for a medium in a changer; elsewhere
    // `kListPending` has no effect on this line.
    if (!(listFlags & kListSlot) || !medium.IsInChanger())
        return FormatMediaName(medium);
    // Slots count from 0 in the record and from 1 on screen, so `Slot` 0 reads as 1.
    return base::FormatText(LoadResString(Text::SlotPattern), medium.Slot + 1) + ": " +
           (listFlags & kListPending ? base::ToQString(medium.NewName) : FormatMediaName(medium));
}

QString SerialLine(const CMediaRecord& medium, unsigned listFlags)
{
    // Either flag will do, so a list can show the pending serial beside the current name by
    // passing `kListPendingSerial` alone.
    const bool pending = listFlags & (kListPending | kListPendingSerial);
    return LoadResString(Text::SerialLabel) + u' ' + base::ToQString(pending ? medium.NewSerial : medium.AltName);
}

} // namespace

LabelledValues MediaLines(const CMediaRecord& medium)
{
    LabelledValues lines{{Text::MediaNameLabel, FormatMediaName(medium)}};
    // A blocked medium gives its name and nothing more.
    if (IsBlocked(medium))
        return lines;
    lines.push_back({Text::SerialLabel, base::ToQString(medium.AltName)});
    // In this state the sequence and the id are left out, but the serial and the kind still show.
    if (!IsMediaState40097(medium)) {
        lines.push_back({Text::SequenceLabel, FormatMediaSequence(medium)});
        lines.push_back({Text::MediaIdLabel, FormatMediaId(medium)});
    }
    lines.push_back({Text::MediaKindLabel, FormatMediaKind(medium)});
    return lines;
}

CMediaKind::CMediaKind() : CDeviceKind(KindNumber::Media, Text::MediaKindName, Icon::Medium) {}

bool CMediaKind::IsEnabled40002(const CDeviceNode* node) const
{
    if (!node)
        return false;
    const CMediaRecord& medium = node->Media();
    // Formatting, erasing and assigning all rest on this: the medium must be within reach of a
    // device and in neither of the two states.
    return !IsBlocked(medium) && !IsMediaState40044(medium) && (medium.IsInChanger() || medium.IsInDrive());
}

bool CMediaKind::IsEnabled40004(const CDeviceNode* node) const
{
    return node && !IsBlocked(node->Media());
}

bool CMediaKind::IsEnabled40006(const CDeviceNode* node) const
{
    return node && node->Media().IsInDrive();
}

bool CMediaKind::IsEnabled40007(const CDeviceNode* node) const
{
    // Being in a drive rules loading out, even for a medium that counts as in a changer too.
    return node && node->Media().IsInChanger() && !node->Media().IsInDrive();
}

bool CMediaKind::IsEnabled40010(const CDeviceNode* node) const
{
    const CDeviceNode* changer = node ? FindChangerOfMedia(node->Media()) : nullptr;
    // Export needs a changer with at least one import/export element.
    return changer && changer->Changer().ImportExportCount != 0;
}

void CMediaKind::DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned listFlags) const
{
    if (!node)
        return;
    const CMediaRecord& medium = node->Media();
    DrawItemIcon(painter, rect, GetIcon(), medium);

    // The font changes below, so the painter's own is put back at the end for the next item.
    painter.save();
    // Otherwise the name keeps the font the painter came with; the second line uses the normal
    // font in any case.
    if (listFlags & kListSlot)
        painter.setFont(GetNormalFont());
    // Under `kListHolder` the name takes the lower line even when no holder is found, and the
    // upper one then stays blank.
    DrawItemLine(painter, rect, listFlags & kListHolder ? Qt::AlignBottom : Qt::AlignTop, NameLine(medium, listFlags));

    painter.setFont(GetNormalFont());
    // One second line at most is drawn: the serial goes before the mode, and the mode before the
    // holder.
    if (listFlags & kListSerial) {
        DrawItemLine(painter, rect, Qt::AlignBottom, SerialLine(medium, listFlags));
    } else if (listFlags & kListMode) {
        DrawItemLine(painter, rect, Qt::AlignBottom, FormatNewMode(medium));
    } else if (const CDeviceNode* holder = listFlags & kListHolder ? FindHolderOfMedia(medium) : nullptr) {
        const CDeviceRecord& device = holder->Device();
        // Moves the left edge 24 pixels on, so the holder's text starts behind the two numbers.
        // The name is drawn earlier and keeps its place.
        DrawScsiAddress(painter, rect, rect.top(), device);
        DrawItemLine(painter, rect, Qt::AlignTop,
                     base::ToQString(GetAdapterNameOfDevice(device) + ":" + device.Vendor));
    }
    painter.restore();
}

DetailPane CMediaKind::Describe(const CDeviceNode& node) const
{
    const CMediaRecord& medium = node.Media();
    DetailPane pane{.identity = MediaLines(medium)};
    // For a blocked medium the pane has no state lines, just as `MediaLines` cuts its identity
    // short.
    if (!IsBlocked(medium))
        pane.state = {{Text::WriteProtectedLabel, FormatMediaStateText(medium)}};
    return pane;
}

QPixmap CMediaKind::LoadPicture(const CDeviceNode& node) const
{
    return PictureOf(node.Media());
}

} // namespace unitdesk
