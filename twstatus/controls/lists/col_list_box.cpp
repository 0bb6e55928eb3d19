/*
 * Paints the rows of a column list and turns mouse input on them into selection, marks and
 * messages. The rows live in the RowModel, while layout, sort rules, key columns and mark pictures
 * belong to the owning CJSColList and are read from there. Painting runs from DrawItem through
 * DrawRow to the marker cell. A press lets the base list move the selection first and only then
 * acts on CurrentRow. Messages leave through the owner's Tell, which sends them only with
 * CLS_NOTIFY.
 */
#include "twstatus/controls/lists/col_list_box.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "twstatus/controls/lists/col_list.h"
#include "twstatus/controls/lists/column_header.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace twstatus {
namespace {

// Left 4, top 1, right 6, bottom 1: a cell 100 wide leaves 90 for text, and one of 10 or less
// shows no text.
constexpr QMargins kTextMargins(4, 1, 6, 1);
/// What a picture takes from its cell beyond its own width.
constexpr int kPictureSpace = 4;
constexpr QPoint kMarkOffset(2, 1);

CJSColRow MakeRow(const QString& text, bool noPictures)
{
    CJSColRow row;
    row.text = text;
    row.takesPictures = !noPictures;
    return row;
}

/// Draws the picture at the left of the cell, and gives the room that it takes there.
int DrawLeadingPicture(QPainter& painter, const QRect& cell, const CellPicture& content)
{
    const QSize size = content.picture.deviceIndependentSize().toSize();
    const QPoint at(cell.left() + 1, cell.top() + std::max(0, (cell.height() - size.height()) / 2));
    const bool masked = !content.mask.isNull();
    // Without a mask, a picture wider than tall holds image and mask side by side and shows one
    // square: 32 by 16 is drawn 16 wide and takes 20 from the cell.
    const int width = !masked && size.width() > size.height() ? size.height() : std::min(size.width(), cell.width());
    painter.save();
    // Keeps a picture larger than its cell out of the neighbours, within the clip that was already
    // set.
    painter.setClipRect(cell, Qt::IntersectClip);
    DrawCellPicture(painter, content, at, width, masked ? PictureMode::SeparateMask : PictureMode::OwnMask);
    painter.restore();
    return width + kPictureSpace;
}

} // namespace

// The style is read once, here, so the owner's layout must hold it before the box is made.
// CLS_EXTSEL wins over CLS_MULTISEL when both are set.
CJSColListBox::CJSColListBox(CJSColList& owner)
    : OwnerDrawnListBox(SystemFontHeight() + 1),
      owner_(owner),
      layout_(owner.layout_),
      rows_(new RowModel(layout_, this))
{
    setModel(rows_);
    setFrameShape(NoFrame);
    setSelectionMode(layout_.Has(CLS_EXTSEL)     ? ExtendedSelection
                     : layout_.Has(CLS_MULTISEL) ? MultiSelection
                                                 : SingleSelection);
    setHorizontalScrollBarPolicy(layout_.Has(CLS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int CJSColListBox::InsertRow(const QString& text, bool noPictures)
{
    return rows_->InsertSorted(MakeRow(text, noPictures), owner_.CurrentKeys());
}

int CJSColListBox::InsertRowAt(int index, const QString& text, bool noPictures)
{
    if (index == -1)
        index = GetCount();
    // An index equal to the count is valid and appends: with 5 rows, 5 is accepted and 6 is
    // refused.
    if (index < 0 || index > GetCount())
        return kListError;
    rows_->InsertAt(index, MakeRow(text, noPictures));
    return index;
}

int CJSColListBox::SetRowColor(int row, const QColor& colour)
{
    if (!HasRow(row))
        return kListError;
    rows_->Find(row)->colour = colour;
    rows_->RowChanged(row);
    return 0;
}

// Compares the whole text, tabs and case included. A negative start searches from the first row.
int CJSColListBox::FindRow(const QString& text, int start) const
{
    for (int row = std::max(0, start); row < GetCount(); ++row) {
        if (rows_->Find(row)->text == text)
            return row;
    }
    return kListError;
}

void CJSColListBox::RebuildSortedRows()
{
    const ui::WaitCursor cursor;
    // Cleared before the rows move, so that neither selection nor caret is carried to their new
    // places.
    if (!layout_.Has(CLS_KEEPSEL))
        selectionModel()->clear();
    rows_->Sort(owner_.CurrentKeys(), owner_.rules_);
}

void CJSColListBox::DrawItem(QPainter& painter, const QRect& rect, int index, bool selected)
{
    CJSColRow& row = *rows_->Find(index);
    // With a marker column and multiple selection the mark stands for the selection: it is copied
    // into the row as the row is painted, and the highlight is left out.
    const bool markShowsSelection = layout_.Has(CLS_MARKCOLUMN) && SelectsMany();
    if (markShowsSelection)
        row.mark = selected;
    DrawRow(painter, rect, row, selected && !markShowsSelection);
    if (layout_.Has(CLS_MARKCOLUMN))
        DrawMarkerCell(painter, rect, row.mark);
}

void CJSColListBox::DrawRow(QPainter& painter, const QRect& rect, const CJSColRow& row, bool highlighted) const
{
    painter.fillRect(rect, highlighted ? palette().highlight() : palette().base());
    painter.setPen(highlighted ? palette().highlightedText().color() : row.colour.value_or(palette().text().color()));
    for (int index = 0; index < layout_.Count(); ++index) {
        const CJSColumn& column = layout_[index];
        QRect cell(rect.left() + layout_.MarkerWidth() + column.rightEdge - column.width, rect.top(), column.width,
                   rect.height());
        if (cell.isEmpty() || cell.right() < layout_.MarkerWidth() || cell.left() >= viewport()->width())
            continue;
        if (const auto slot = static_cast<std::size_t>(index);
            slot < row.pictures.size() && !row.pictures[slot].picture.isNull())
            cell.adjust(DrawLeadingPicture(painter, cell, row.pictures[slot]), 0, 0, 0);
        const auto alignment = static_cast<int>(AlignmentOf(column.cellFlags) | Qt::AlignVCenter);
        if (const QRect room = cell.marginsRemoved(kTextMargins); room.isValid())
            painter.drawText(room, alignment | Qt::TextSingleLine, CellOf(row.text, index).toString());
    }
}

void CJSColListBox::DrawMarkerCell(QPainter& painter, const QRect& rect, bool marked) const
{
    // Starts at 0 and not at the row's left, so it stays put when the list scrolls sideways.
    // DrawItem paints it last, over the cells that moved beneath it.
    const QRect cell(0, rect.top(), kMarkerWidth, rect.height());
    DrawButtonCell(painter, palette(), cell, CellRelief::Raised);
    const CellPicture mark{marked ? owner_.pictures_.marked : owner_.pictures_.unmarked, {}};
    DrawCellPicture(painter, mark, cell.topLeft() + kMarkOffset, kMarkerWidth, PictureMode::OwnMask);
}

void CJSColListBox::Notify(ListNotification code)
{
    owner_.Tell(WM_LISTCOMMAND{.control = ui::ControlId(&owner_), .code = code});
}

int CJSColListBox::CurrentRow() const
{
    return SelectsMany() ? currentIndex().row() : GetCurSel();
}

bool CJSColListBox::IsInMarkerCell(int row, QPoint point) const
{
    return point.x() < layout_.MarkerWidth() && indexAt(point).row() == row;
}

void CJSColListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return RightClick(*event);
    OwnerDrawnListBox::mousePressEvent(event);
    if (const int row = CurrentRow(); event->button() == Qt::LeftButton && IsInMarkerCell(row, event->pos()))
        owner_.ToggleRowMark(row);
}

void CJSColListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = CurrentRow();
    if (event->button() != Qt::LeftButton || row == kListError)
        return;
    // In the marker cell the first click has flipped the mark already.
    if (!IsInMarkerCell(row, event->pos()))
        owner_.ToggleRowMark(row);
    OwnerDrawnListBox::mouseDoubleClickEvent(event);
}

void CJSColListBox::RightClick(const QMouseEvent& event)
{
    if (event.pos().x() < layout_.MarkerWidth())
        return;
    // Replayed as a left click, so that the right button selects just as the left one does. With
    // the left button in the event, mousePressEvent does not come back here.
    QMouseEvent press(QEvent::MouseButtonPress, event.position(), event.globalPosition(), Qt::LeftButton,
                      Qt::LeftButton, event.modifiers());
    mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, event.position(), event.globalPosition(), Qt::LeftButton,
                        Qt::NoButton, event.modifiers());
    mouseReleaseEvent(&release);
    // Needs CLS_NOTIFY as well, which Tell checks.
    if (CurrentRow() != kListError && layout_.Has(CLS_RCLICKNOTIFY))
        owner_.Tell(WM_COLLISTRCLICK{.control = ui::ControlId(&owner_), .point = event.globalPosition().toPoint()});
}

void CJSColListBox::scrollContentsBy(int dx, int dy)
{
    OwnerDrawnListBox::scrollContentsBy(dx, dy);
    if (dx == 0)
        return;
    // The absolute position is passed, not the step, so the header cannot drift from the rows.
    owner_.header_->SyncHeaderOffset(horizontalScrollBar()->value());
    // The marker cells stay where they are.
    if (layout_.Has(CLS_MARKCOLUMN))
        viewport()->update();
}

} // namespace twstatus
