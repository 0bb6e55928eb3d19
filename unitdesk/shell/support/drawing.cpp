#include "unitdesk/shell/support/drawing.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"

namespace unitdesk {
namespace {

constexpr QColor kDarkGrey(127, 127, 127);
constexpr int kCentredLine = Qt::AlignHCenter | Qt::TextSingleLine;
constexpr int kBarPadding = 2;
constexpr int kGapAboveLabel = 4;

void SizeToText(QPainter& painter, const QString& text, QRect& rect, int format)
{
    rect.setSize(painter.boundingRect(rect, format, text).size());
}

QString NumberTemplate(unsigned flags)
{
    if (flags & kTwoDigits)
        return "XX";
    if (flags & kThreeDigits)
        return "XXX";
    if (flags & kFourDigits)
        return "X,XXX";
    return flags & kSevenDigits ? "X,XXX,XXX" : "X,XXX,XXX,XXX";
}

void DrawEdges(QPainter& painter, QRect edge, QColor topLeft, QColor bottomRight)
{
    painter.fillRect(edge.left(), edge.top(), 1, edge.height(), topLeft);
    painter.fillRect(edge.left(), edge.top(), edge.width(), 1, topLeft);
    painter.fillRect(edge.right(), edge.top(), 1, edge.height(), bottomRight);
    painter.fillRect(edge.left() + 1, edge.bottom(), edge.width() - 1, 1, bottomRight);
}

void ClearConnectedArea(QImage& image, QRgb colour)
{
    for (std::vector<QPoint> pending{QPoint()}; !pending.empty();) {
        const QPoint pixel = pending.back();
        pending.pop_back();
        if (!image.valid(pixel) || image.pixel(pixel) != colour)
            continue;
        image.setPixel(pixel, 0);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            pending.push_back(pixel + step);
    }
}

} // namespace

void DrawLabelText(QPainter& painter, const QString& text, QRect& rect, int format)
{
    const QString shown = text.isEmpty() ? " " : text;
    SizeToText(painter, shown, rect, format);
    painter.drawText(rect, format, shown);
}

void DrawResLabel(QPainter& painter, Text textId, QRect& rect, int format)
{
    DrawLabelText(painter, LoadResString(textId), rect, format);
}

void DrawNumberText(QPainter& painter, std::uint32_t value, QRect& rect, int format, unsigned flags)
{
    const QString text = flags & kGroupThousands ? base::GroupThousands(value) : QString::number(value);
    SizeToText(painter, format & Qt::AlignRight ? NumberTemplate(flags) : text, rect, format);
    painter.drawText(rect, format, text);
}

std::uint64_t Percentage(std::uint32_t total, std::uint32_t part)
{
    const std::uint64_t hundredfold = std::uint64_t{part} * 100;
    return hundredfold / total + (hundredfold % total * 2 >= total ? 1 : 0);
}

void DrawPercentBar(QPainter& painter, std::uint32_t total, std::uint32_t part, std::optional<Text> labelId,
                    QRect& rect)
{
    if (total == 0)
        return;
    const std::uint64_t percentage = Percentage(total, part);
    const QString text = base::FormatText("%u%%", percentage);
    rect.setHeight(painter.fontMetrics().height() + 2 * kBarPadding);

    QRect filled = rect;
    filled.setWidth(rect.width() * static_cast<int>(std::min<std::uint64_t>(percentage, 100)) / 100);
    painter.fillRect(rect, Qt::white);
    painter.fillRect(filled, Qt::blue);
    Draw3dFrame(painter, rect);

    // The figure turns white where it lies on the blue, to stay legible.
    const auto drawFigure = [&](const QRegion& area, const QPen& pen) {
        painter.save();
        painter.setClipRegion(area, Qt::IntersectClip);
        painter.setPen(pen);
        painter.drawText(rect, kCentredLine | Qt::AlignVCenter, text);
        painter.restore();
    };
    drawFigure(QRegion(rect) - filled, painter.pen());
    drawFigure(filled, QPen(Qt::white));

    if (labelId) {
        rect = QRect(rect.left(), rect.bottom() + 1 + kGapAboveLabel, rect.width(), painter.fontMetrics().height());
        painter.drawText(rect, kCentredLine, LoadResString(*labelId));
    }
}

void DrawBitmapAt(QPainter& painter, const QPixmap& bitmap, int x, int y)
{
    DrawBitmapClipped(painter, bitmap, x, y, bitmap.width(), bitmap.height());
}

void DrawBitmapClipped(QPainter& painter, const QPixmap& bitmap, int x, int y, int width, int height)
{
    if (const QRect shown = QRect(0, 0, width, height) & bitmap.rect(); width > 0 && height > 0 && !shown.isEmpty())
        painter.drawPixmap(QPoint(x, y), bitmap, shown);
}

void DrawBitmapOnBackground(QPainter& painter, const QPixmap& bitmap, QPoint point, QColor fromColour, QColor toColour)
{
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    ClearConnectedArea(image, fromColour.rgb());
    painter.fillRect(QRect(point, image.size()), toColour);
    painter.drawImage(point, image);
}

void Draw3dFrame(QPainter& painter, QRect rect)
{
    DrawEdges(painter, rect.adjusted(-1, -1, 1, 1), Qt::black, ui::kLightGrey);
    DrawEdges(painter, rect.adjusted(-2, -2, 2, 2), kDarkGrey, Qt::white);
}

} // namespace unitdesk
