/*
 * Shows the lines of a message list, with coded errors in red and coded warnings in magenta. The
 * model keeps each line whole, code included, and ParseMessageLine splits it anew at each
 * painting. AddFileLinesToList fills the list from a text file through AddString. Notifications go
 * to the parent given to CreateColorListBox, which therefore has to be called first.
 */
#include "twstatus/controls/lists/color_list_box.h"

#include "platform/base/text.h"
#include "platform/ui/controls.h"

#include <QPainter>

namespace twstatus {
namespace {

constexpr QColor kErrorColour(255, 0, 0);
constexpr QColor kWarningColour(255, 0, 255);
constexpr int kCodeDigits = 4;
// Letter, four digits and two more characters, which are dropped without a look: "E0012: Disk
// full" shows "Disk full".
constexpr int kPrefixLength = 7;
constexpr qsizetype kLongestLine = 299;

/// Red and magenta cannot be read on the highlight itself, so a selected line has them on a pale wash of it.
QColor PaleWashOf(const QColor& highlight)
{
    constexpr int kDilution = 10;
    constexpr int kWhite = 255;
    // Keeps a tenth of the distance from white: 55 becomes 255 - 200 / 10 = 235.
    const auto pale = [](int part) { return kWhite - (kWhite - part) / kDilution; };
    return {pale(highlight.red()), pale(highlight.green()), pale(highlight.blue())};
}

} // namespace

MessageLine ParseMessageLine(const QString& line)
{
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    // The length comes first, since it guards the reads of the first character and the four
    // digits.
    const bool coded = line.size() > kCodeDigits && (line[0] == u'E' || line[0] == u'W') &&
                       std::ranges::all_of(QStringView(line).mid(1, kCodeDigits), isDigit);
    if (!coded)
        return {line, std::nullopt};
    return {line.mid(kPrefixLength), line[0] == u'E' ? kErrorColour : kWarningColour};
}

CColorListBox::CColorListBox() : OwnerDrawnListBox(SystemFontHeight())
{
    setModel(lines_);
    setSelectionMode(ExtendedSelection);
}

bool CColorListBox::CreateColorListBox(QWidget* parent, ui::Id id)
{
    if (!parent)
        return false;
    parent_ = parent;
    setParent(parent);
    ui::SetControlId(this, id);
    return true;
}

int CColorListBox::AddString(const QString& line)
{
    const int row = GetCount();
    lines_->insertRow(row);
    lines_->setData(IndexOf(row), line);
    return row;
}

void CColorListBox::DrawItem(QPainter& painter, const QRect& rect, int row, bool selected)
{
    painter.fillRect(rect, selected ? palette().highlight() : palette().base());
    const QString line = GetText(row);
    DrawMessageLine(painter, rect, line, selected);
    // Only what is drawn gets measured, so that a long file opens at once.
    if (const int width = fontMetrics().horizontalAdvance(line); width > HorizontalExtent())
        SetHorizontalExtent(width);
}

void CColorListBox::DrawMessageLine(QPainter& painter, const QRect& rect, const QString& line, bool selected) const
{
    const MessageLine shown = ParseMessageLine(line);
    if (selected && shown.colour && !shown.text.isEmpty()) {
        // The highlight stays in sight above, below and behind the text.
        const int width = fontMetrics().horizontalAdvance(shown.text + u' ');
        painter.fillRect(rect.left(), rect.top() + 1, width, rect.height() - 2,
                         PaleWashOf(palette().highlight().color()));
    }
    // A coloured line keeps its colour when selected; an ordinary one takes the highlight's text
    // colour.
    painter.setPen(shown.colour.value_or(palette().color(selected ? QPalette::HighlightedText : QPalette::Text)));
    painter.drawText(rect, Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft, shown.text);
}

void CColorListBox::Notify(ListNotification code)
{
    ui::Send(parent_, WM_LISTCOMMAND{.control = ui::ControlId(this), .code = code});
}

void AddFileLinesToList(const base::HostPath& path, CColorListBox& list)
{
    // Line ends are unified before cutting, so a piece boundary cannot fall between the two
    // characters of one.
    const QString content = base::ToQString(base::LoadFile(path).value_or("")).replace("\r\n", "\n");
    for (QStringView rest = content; !rest.isEmpty();) {
        // A line of 600 characters becomes pieces of 299, 299 and 2.
        QStringView line = rest.left(kLongestLine);
        if (const qsizetype end = line.indexOf(u'\n'); end >= 0)
            line.truncate(end + 1);
        // Moves on before the line end is chopped, so the end is consumed too. Each piece has at
        // least one character, so the loop ends.
        rest = rest.mid(line.size());
        if (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        list.AddString(line.toString());
    }
}

} // namespace twstatus
