// The column list's window, its columns and their sorting. The row operations are in col_list_rows.cpp.

#include "twstatus/controls/lists/col_list.h"

#include "list_pictures/ids.h"
#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/resources.h"
#include "twres/ids.h"
#include "twstatus/controls/lists/column_header.h"

#include <QApplication>

namespace twstatus {
namespace {

template <class Bitmap>
ColListPictures LoadPictures(const ui::Resources& resources)
{
    return {resources.Bitmap(Bitmap::RowMarked), resources.Bitmap(Bitmap::RowUnmarked),
            resources.Bitmap(Bitmap::SplitCursor)};
}

/// TWRES is loaded by name, so that a library which builds the list in does not depend on it.
ColListPictures ProgramPictures()
{
    const auto library = base::Library::Load("twres");
    const ui::Resources* resources = library ? ui::LoadResources(*library) : nullptr;
    return resources ? LoadPictures<twres::Bitmap>(*resources) : ColListPictures{};
}

QFont ListFont()
{
    const bool japanese = base::IsDoubleByteSystem();
    QFont font = QApplication::font();
    font.setFamilies({japanese ? "ＭＳ 明朝" : "MS Sans Serif", font.family()});
    font.setPixelSize(japanese ? 13 : 11);
    return font;
}

} // namespace

CJSColList::CJSColList() : CJSColList(ProgramPictures()) {}

CJSColList::CJSColList(ColListPictures pictures) : pictures_(std::move(pictures)) {}

CColumnList::CColumnList() : CJSColList(LoadPictures<list_pictures::Bitmap>(list_pictures::Resources())) {}

CJSColList::~CJSColList()
{
    // Both read the columns, so they cannot wait for QWidget's destructor.
    delete list_;
    delete header_;
}

bool CJSColList::CreateColList(int columnCount, QWidget* parent, ui::Id id, unsigned style)
{
    if (columnCount <= 0 || !parent || list_ || base::InjectedFault("CreateColList"))
        return false;
    layout_.style = style;
    layout_.columns.resize(static_cast<std::size_t>(columnCount));
    colours_.emplace();
    parent_ = parent;
    setParent(parent);
    ui::SetControlId(this, id);
    setFont(ListFont());

    const QPixmap& split = pictures_.splitCursor;
    header_ = new ColumnHeader(layout_, split.isNull() ? QCursor(Qt::SizeAllCursor) : QCursor(split), this);
    header_->onClick = [this](int column) { OnTitleClick(column); };
    header_->onResize = [this](int column, int width) { SetColumnWidth(column, width); };
    list_ = new CJSColListBox(*this);
    setFocusProxy(list_);

    ui::SetLayout(this, ui::Column{header_, list_});
    layout()->setSpacing(0);
    layout()->setContentsMargins({});
    const int frame = layout_.Has(CLS_FRAME3D) ? 2 : 1;
    setContentsMargins(frame, frame, frame, frame);
    return true;
}

void CJSColList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (layout_.Has(CLS_FRAME3D))
        DrawEdge3D(painter, rect().adjusted(1, 1, -1, -1), AllEdges);
    else
        DrawRectEdges(painter, rect(), WindowFrame, WindowFrame, AllEdges);
}

void CJSColList::OnTitleClick(int column)
{
    Tell(WM_COLLISTCOLCLICK{.control = ui::ControlId(this), .column = column});
    if (layout_.Has(CLS_AUTOSORT))
        SortByColumn(column, false);
}

template <class Value>
int CJSColList::SetColumn(int column, Value CJSColumn::*field, const Value& value)
{
    if (!layout_.IsColumn(column))
        return kListError;
    layout_[column].*field = value;
    header_->update();
    list_->viewport()->update();
    return 0;
}

int CJSColList::SetColumnTitle(int column, const QString& title)
{
    return SetColumn(column, &CJSColumn::title, title);
}

int CJSColList::SetColumnWidth(int column, int pixels)
{
    if (SetColumn(column, &CJSColumn::width, pixels) == kListError)
        return kListError;
    layout_.LayoutColumns(column);
    if (layout_.Has(CLS_HSCROLL))
        list_->SetHorizontalExtent(layout_.MarkerWidth() + layout_.TotalWidth());
    return 0;
}

int CJSColList::SetColumnType(int column, ColumnType type)
{
    return SetColumn(column, &CJSColumn::type, type);
}

int CJSColList::SetColumnAlign(int column, unsigned cellFlags)
{
    return SetColumn(column, &CJSColumn::cellFlags, cellFlags);
}

int CJSColList::SetColumnStyle(int column, unsigned headerFlags)
{
    return SetColumn(column, &CJSColumn::headerFlags, headerFlags);
}

int CJSColList::SetColumnSortOrder(int column, SortOrder order)
{
    if (order != SortOrder::Ascending && order != SortOrder::Descending)
        return kListError;
    return SetColumn(column, &CJSColumn::defaultOrder, order);
}

int CJSColList::SetColumnSortKey(int column, int keyColumn, SortOrder order)
{
    if (!layout_.IsColumn(column) || !layout_.IsColumn(keyColumn))
        return kListError;
    layout_[column].sortBy = keyColumn;
    layout_[keyColumn].defaultOrder = order;
    return 0;
}

int CJSColList::SetKeyColumn(int column, SortOrder order)
{
    if (!layout_.IsColumn(column))
        return kListError;
    secondaryColumn_ = column;
    rules_.secondary = {layout_[column].type, order};
    return 0;
}

int CJSColList::ColumnKeyOf(int column) const
{
    if (column == kNoColumn)
        column = sortColumn_;
    if (!layout_.IsColumn(column))
        return kNoColumn;
    return layout_[column].sortBy != kNoColumn ? layout_[column].sortBy : column;
}

int CJSColList::SortByColumn(int column, bool force, SortOrder order)
{
    if (!layout_.IsColumn(column) || (column == sortColumn_ && !force))
        return kListError;
    sortColumn_ = column;
    const CJSColumn& key = layout_[ColumnKeyOf(column)];
    rules_.primary = {key.type, order == SortOrder::Default ? key.defaultOrder : order};
    list_->RebuildSortedRows();
    return 0;
}

} // namespace twstatus
