/*
 * Lays out the pane that describes a device: state lines and notice at the top, beside the picture
 * if there is one, then identity lines or a headed text below, at the left margin. Measure and
 * Draw work out this layout separately, one to find the size and the other to paint, so a change
 * to a gap, a margin or the order has to be made in both. The metrics given to Measure must be
 * those of the font that the painter will use.
 */
#include "unitdesk/devices/kinds/detail_pane.h"

#include "platform/ui/application.h"

namespace unitdesk {
namespace {

constexpr int kOneLine = Qt::TextSingleLine;
constexpr int kExtraAboveNotice = 12;
/// Between the two blocks when there is no picture.
constexpr int kBlockGap = 40;

int WidthOf(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(kOneLine, text).width();
}

int WidestLabel(const QFontMetrics& metrics, const auto& lines)
{
    int widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, WidthOf(metrics, LoadResString(line.label)));
    return widest;
}

int BlockWidth(const QFontMetrics& metrics, const LabelledValues& lines)
{
    int widestValue = 0;
    for (const LabelledValue& line : lines)
        widestValue = std::max(widestValue, WidthOf(metrics, line.value));
    return lines.empty() ? 0 : WidestLabel(metrics, lines) + kPaneMargin + widestValue;
}

/// Answers the top of the next line.
int DrawLine(QPainter& painter, int left, int top, const QString& text)
{
    QRect rect(left, top, 0, 0);
    DrawLabelText(painter, text, rect, kOneLine);
    // Not the rectangle's height: that is rounded up, and the lines would outgrow what was measured.
    return top + painter.fontMetrics().lineSpacing() + kLineGap;
}

void DrawValue(QPainter& painter, int left, int top, const QString& text)
{
    DrawLine(painter, left, top, text);
}

void DrawValue(QPainter& painter, int left, int top, std::uint32_t number)
{
    QRect rect(left, top, 0, 0);
    DrawNumberText(painter, number, rect, kOneLine | Qt::AlignRight, kGroupThousands);
}

// Values start in one column, kPaneMargin to the right of the widest label. The type of the value
// picks the DrawValue overload, so texts and numbers share this loop.
int DrawBlock(QPainter& painter, QPoint topLeft, const auto& lines)
{
    const int valueLeft = topLeft.x() + WidestLabel(painter.fontMetrics(), lines) + kPaneMargin;
    int top = topLeft.y();
    for (const auto& [label, value] : lines) {
        // Before the label, because DrawLine moves top to the next line.
        DrawValue(painter, valueLeft, top, value);
        top = DrawLine(painter, topLeft.x(), top, LoadResString(label));
    }
    return top;
}

} // namespace

int DrawLabelledValues(QPainter& painter, QPoint topLeft, const LabelledValues& lines)
{
    return DrawBlock(painter, topLeft, lines);
}

int DrawLabelledNumbers(QPainter& painter, QPoint topLeft, const LabelledNumbers& lines)
{
    return DrawBlock(painter, topLeft, lines);
}

void DrawHeadedText(QPainter& painter, QPoint topLeft, int right, const QString& heading, const QString& text)
{
    QRect rect(topLeft.x(), DrawLine(painter, topLeft.x(), topLeft.y(), heading), right - topLeft.x(), 0);
    DrawLabelText(painter, text, rect, Qt::TextWordWrap);
}

void DrawFramedPicture(QPainter& painter, const QPixmap& picture)
{
    DrawBitmapAt(painter, picture, kPaneMargin, kPaneMargin);
    Draw3dFrame(painter, picture.rect().translated(kPaneMargin, kPaneMargin));
}

QSize DetailPane::Measure(const QFontMetrics& metrics, const QPixmap& picture) const
{
    const int step = metrics.lineSpacing() + kLineGap;
    int width = BlockWidth(metrics, state);
    // With a step of 16, three state lines take 48 + 40 = 88 pixels, and a notice adds 12 + 16 =
    // 28.
    int height = state.empty() ? 0 : static_cast<int>(state.size()) * step + kBlockGap;
    if (notice) {
        width = std::max(width, WidthOf(metrics, LoadResString(*notice)));
        height += kExtraAboveNotice + step;
    }
    if (!picture.isNull()) {
        width += picture.width() + kPaneMargin;
        // Set, not added: the state and notice stand beside the picture, which has to be tall
        // enough for them.
        height = picture.height() + 2 * kPaneMargin;
    }

    width = std::max(width, BlockWidth(metrics, identity));
    height += static_cast<int>(identity.size()) * step;
    if (description) {
        // Measured as one unwrapped line, so the height counts two steps, heading and text; given
        // less width, Draw wraps the text onto more lines.
        width = std::max({width, WidthOf(metrics, description->heading), WidthOf(metrics, description->text)});
        height += 2 * step;
    }
    return {width + kPaneMargin, height};
}

void DetailPane::Draw(QPainter& painter, int width, const QPixmap& picture) const
{
    painter.save();
    painter.setBackground(ui::kLightGrey);
    painter.setPen(Qt::black);

    const int left = picture.isNull() ? kPaneMargin : picture.width() + 2 * kPaneMargin;
    int top = DrawLabelledValues(painter, {left, kPaneMargin}, state);
    if (notice) {
        painter.setPen(Qt::red);
        top = DrawLine(painter, left, top + kExtraAboveNotice, LoadResString(*notice));
        painter.setPen(Qt::black);
    }

    if (!picture.isNull()) {
        DrawFramedPicture(painter, picture);
        top = picture.height() + 2 * kPaneMargin;
    } else if (!state.empty()) {
        // top already includes the kLineGap after the last line, so that is taken off to leave
        // exactly kBlockGap.
        top += kBlockGap - kLineGap;
    }
    // Identity and description start at the same top, so a pane fills only one of them: changers
    // the first, adapters the second.
    DrawLabelledValues(painter, {kPaneMargin, top}, identity);
    if (description)
        DrawHeadedText(painter, {kPaneMargin, top}, width, description->heading, description->text);
    painter.restore();
}

} // namespace unitdesk
