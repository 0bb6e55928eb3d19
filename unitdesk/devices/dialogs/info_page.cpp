/*
 * Paints an information page from top to bottom and puts the same content into words for assistive
 * technology. Each drawing step takes the top edge at which it may start and answers the one for
 * the next step, so the parts must be drawn in their order on the page. The content is fixed at
 * construction, and painting only reads it.
 */
#include "unitdesk/devices/dialogs/info_page.h"

#include "platform/base/format.h"

namespace unitdesk {
namespace {

constexpr int kGapAboveNumbers = 12;
constexpr int kGapAboveBar = 8;
constexpr int kGapBelowBar = 16;
constexpr int kBarIndent = 24;

/// The page in words, for those who cannot see it.
QString Describe(const InfoContent& content)
{
    QStringList lines;
    const auto add = [&](Text label, const QString& value) { lines << LoadResString(label) + u' ' + value; };
    if (content.description)
        lines << content.description->heading << content.description->text;
    for (const LabelledValues* block : {&content.identity, &content.values}) {
        for (const auto& [label, value] : *block)
            add(label, value);
    }
    for (const auto& [label, value] : content.numbers)
        add(label, base::GroupThousands(value));
    for (const auto& [label, set] : content.checks)
        lines << LoadResString(label) + ": " + LoadResString(set ? Text::Yes : Text::No);
    return lines.join(u'\n');
}

// These answer the top of what follows.

int DrawPictureBlock(QPainter& painter, int right, const InfoContent& content)
{
    // With neither picture nor identity lines, nothing is drawn and the next block starts at the
    // page's margin.
    if (content.picture.isNull() && content.identity.empty())
        return kPaneMargin;
    DrawFramedPicture(painter, content.picture);
    // One margin lies left of the picture and one between it and the text, hence twice the margin
    // plus the width.
    const QPoint beside(content.picture.width() + 2 * kPaneMargin, kPaneMargin);
    if (content.description)
        DrawHeadedText(painter, beside, right, content.description->heading, content.description->text);
    // The next block must clear both columns, so the lower of their two ends counts.
    return std::max(DrawLabelledValues(painter, beside, content.identity), content.picture.height() + 2 * kPaneMargin);
}

int DrawBar(QPainter& painter, int top, int right, const InfoContent::Share& share)
{
    // The height starts at 0 and is read back after drawing. With `right` at 300 the bar runs from
    // 24 to 276, so it is indented equally at both ends.
    QRect rect(kBarIndent, top + kGapAboveBar, right - 2 * kBarIndent, 0);
    DrawPercentBar(painter, share.total, share.part, share.label, rect);
    return rect.top() + rect.height() + kGapBelowBar;
}

int DrawCheck(QPainter& painter, int top, int right, const InfoContent::Check& check)
{
    const QPixmap mark = LoadResBitmap(check.set ? Bitmap::CheckSet : Bitmap::CheckClear);
    DrawBitmapAt(painter, mark, kPaneMargin, top);
    const int left = mark.width() + 2 * kPaneMargin;
    QRect rect(left, top, right - left, 0);
    DrawResLabel(painter, check.label, rect, Qt::TextWordWrap);
    // A label may wrap onto several lines, so its measured height sets where the next check
    // starts.
    return top + rect.height() + kLineGap;
}

} // namespace

CInfoPage::CInfoPage(InfoContent content) : content_(std::move(content))
{
    // Reads the member, because the parameter has already been moved from.
    setAccessibleDescription(Describe(content_));
}

QSize CInfoPage::minimumSizeHint() const
{
    // The other parts wrap, or are short enough for the smallest sheet.
    const DetailPane blocks{.state = content_.identity, .identity = content_.values};
    return blocks.Measure(fontMetrics(), content_.picture) + QSize(kPaneMargin, kPaneMargin);
}

void CInfoPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int insetRight = width() - kPaneMargin;

    int top = DrawPictureBlock(painter, width(), content_);
    top = DrawLabelledValues(painter, {kPaneMargin, top}, content_.values);
    // The gap separates two blocks. Without this test a page that has only numbers would start too
    // low.
    if (!content_.values.empty())
        top += kGapAboveNumbers;
    top = DrawLabelledNumbers(painter, {kPaneMargin, top}, content_.numbers);
    if (content_.bar)
        top = DrawBar(painter, top, insetRight, *content_.bar);
    for (const InfoContent::Check& check : content_.checks)
        top = DrawCheck(painter, top, insetRight, check);
}

} // namespace unitdesk
