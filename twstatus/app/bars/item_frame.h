#pragma once

#include <QPainter>

namespace twstatus {

enum class ItemFrame { Erased = 0, Sunken = 1, Raised = 2 };

/// Two lines on and inside the rectangle's edge. An erased frame is drawn with the background.
void DrawItemFrame(QPainter& painter, const QRect& rect, ItemFrame look, const QBrush& background = {});

} // namespace twstatus
