#pragma once

// The layout of the detail pane, and the block of labels and values that the information pages use too.

#include "unitdesk/shell/support/drawing.h"

namespace unitdesk {

/// Round a pane's content, beside and below its picture, and between labels and their values.
constexpr int kPaneMargin = 8;
constexpr int kLineGap = 4;

struct LabelledValue {
    Text label;
    QString value;
};

using LabelledValues = std::vector<LabelledValue>;

struct LabelledNumber {
    Text label;
    std::uint32_t value;
};

using LabelledNumbers = std::vector<LabelledNumber>;

/// Draws one pair a line, the values aligned behind the widest label. Answers the top of the line that would follow.
int DrawLabelledValues(QPainter& painter, QPoint topLeft, const LabelledValues& lines);
/// The same, with the numbers right-aligned and their thousands grouped.
int DrawLabelledNumbers(QPainter& painter, QPoint topLeft, const LabelledNumbers& lines);
/// Draws a heading and below it a text that wraps at `right`.
void DrawHeadedText(QPainter& painter, QPoint topLeft, int right, const QString& heading, const QString& text);
/// In the top left corner, inside a sunken frame.
void DrawFramedPicture(QPainter& painter, const QPixmap& picture);

/// What the pane says about a node. A null picture gives the plain presentation.
struct DetailPane {
    struct HeadedText {
        QString heading;
        QString text;
    };

    // Beside the picture.
    LabelledValues state;
    std::optional<Text> notice; ///< in red

    // Below the picture, the one or the other.
    LabelledValues identity;
    std::optional<HeadedText> description;

    QSize Measure(const QFontMetrics& metrics, const QPixmap& picture) const;
    void Draw(QPainter& painter, int width, const QPixmap& picture) const;
};

} // namespace unitdesk
