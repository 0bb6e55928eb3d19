/*
 * Turns the state of a record into badges and paints them on its picture. BadgesOf decides for
 * both sizes: a large picture carries the whole list, from the lower right corner leftwards, and a
 * small one just the front of it, so the order of the candidates is the order of urgency. The
 * values of Badge are cell numbers in the strip bitmaps, so a new badge needs its cell at the same
 * position in both.
 */
#include "unitdesk/devices/kinds/badges.h"

#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {
namespace {

using enum Badge;

constexpr int kLargeBadgeGap = 3;

std::vector<Badge> ThoseThatHold(std::initializer_list<std::pair<Badge, bool>> candidates)
{
    std::vector<Badge> badges;
    for (const auto& [badge, holds] : candidates) {
        if (holds)
            badges.push_back(badge);
    }
    return badges;
}

// Cells are squares as high as the strip: at 16 pixels, Cleaning, value 5, is cut from x = 80.
// QRect::bottomRight() names the last pixel inside, hence side - 1: a corner at (99, 99) puts the
// cell at (84, 84).
void DrawBadge(QPainter& painter, QPoint bottomRight, const QPixmap& strip, Badge badge)
{
    const int side = strip.height();
    painter.drawPixmap(bottomRight - QPoint(side - 1, side - 1), strip,
                       QRect(static_cast<int>(badge) * side, 0, side, side));
}

QPixmap WithBadges(QPixmap picture, const CListRecord& record)
{
    const std::vector<Badge> badges = BadgesOf(record);
    if (picture.isNull() || badges.empty())
        return picture;
    const QPixmap strip = LoadResBitmap(Bitmap::LargeBadges);
    QPoint corner = picture.rect().bottomRight() - QPoint(kLargeBadgeGap, kLargeBadgeGap);
    QPainter painter(&picture);
    for (const Badge badge : badges) {
        DrawBadge(painter, corner, strip, badge);
        corner.rx() -= strip.height() + kLargeBadgeGap;
    }
    // The painter has to let go of the pixmap before it is returned.
    painter.end();
    return picture;
}

} // namespace

std::vector<Badge> BadgesOf(const CListRecord& record)
{
    if (const auto* changer = dynamic_cast<const CChangerRecord*>(&record)) {
        const bool doorOpen = changer->ChangerState == tape::ChangerState::Attention;
        // An open door hides the work state, but Busy still follows Attention if the changer is in
        // use.
        const bool atWork = !doorOpen && changer->ChangerState != tape::ChangerState::Idle;
        return ThoseThatHold({{Attention, doorOpen}, {Busy, atWork || changer->IsInUse()}});
    }
    if (const auto* drive = dynamic_cast<const CDriveRecord*>(&record)) {
        // Loaded and Empty exclude each other, so a drive has at least one badge, even when idle.
        return ThoseThatHold({{Attention, (drive->BusyFlags & tape::busy_flag::kOffline) != 0},
                              {Busy, drive->IsBusy() || drive->IsInUse()},
                              {Loaded, drive->HoldsMedium()},
                              {Empty, !drive->HoldsMedium()}});
    }
    if (const auto* medium = dynamic_cast<const CMediaRecord*>(&record)) {
        // The other flags say nothing about a medium that cannot be read.
        if (IsBlocked(*medium))
            return {IsMediaState40794(*medium) ? Dismounted : Cleaning};
        return ThoseThatHold({{Protected, IsMediaState40044(*medium)}, {Blank, IsMediaState40097(*medium)}});
    }
    return {};
}

void DrawSmallBadge(QPainter& painter, const QRect& picture, const CListRecord& record)
{
    if (const std::vector<Badge> badges = BadgesOf(record); !badges.empty())
        DrawBadge(painter, picture.bottomRight(), LoadResBitmap(Bitmap::SmallBadges), badges.front());
}

QPixmap PictureOf(const CChangerRecord& changer)
{
    return WithBadges(LoadTapeChangerPicture(changer.DeviceCode), changer);
}

QPixmap PictureOf(const CDriveRecord& drive)
{
    return WithBadges(LoadTapeDrivePicture(drive.DeviceCode, static_cast<std::uint16_t>(drive.DeviceState), 0), drive);
}

QPixmap PictureOf(const CMediaRecord& medium)
{
    return WithBadges(LoadTapePicture(static_cast<std::uint16_t>(medium.HolderState), 0), medium);
}

} // namespace unitdesk
