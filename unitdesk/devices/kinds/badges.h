#pragma once

// The small signs that show on a picture which state a device or medium is in.

#include "unitdesk/devices/records/records.h"

#include <QPainter>

namespace unitdesk {

/// In the order of the cells of their bitmaps.
enum class Badge { Attention, Busy, Loaded, Empty, Dismounted, Cleaning, Protected, Blank };

/// The most pressing first. None for an adapter, an idle changer and an ordinary medium.
std::vector<Badge> BadgesOf(const CListRecord& record);

/// Draws the record's first badge over the lower right corner of a small picture.
void DrawSmallBadge(QPainter& painter, const QRect& picture, const CListRecord& record);

// The large picture of the model or the sort of tape, with all of the record's badges.
QPixmap PictureOf(const CChangerRecord& changer);
QPixmap PictureOf(const CDriveRecord& drive);
QPixmap PictureOf(const CMediaRecord& medium);

} // namespace unitdesk
