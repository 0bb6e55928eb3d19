#pragma once

// The column list: titles over rows of tab-separated cells.
//
//     list_->CreateColList(2, this, 5051, CLS_FRAME3D | CLS_NOTIFY | CLS_AUTOSORT);
//     list_->SetColumnTitle(0, "Server");
//     list_->SetColumnWidth(0, 100);
//     list_->SetRowData(list_->List().InsertRow("FS1\t3"), id);
//     ui::Handle<WM_LISTCOMMAND>(this, [this](const WM_LISTCOMMAND& message) { ... });
//
// An operation that names a row or column which does not exist changes nothing and gives `kListError`.

#include "platform/ui/id.h"
#include "twstatus/controls/lists/col_list_box.h"
#include "twstatus/controls/lists/sys_colors.h"

namespace twstatus {

class ColumnHeader;

/// A title was clicked. With CLS_AUTOSORT the list sorts afterwards.
struct WM_COLLISTCOLCLICK : ui::Message<0x400 + 701> {
    int control;
    int column;
};

/// A row was right-clicked, and is selected by now.
struct WM_COLLISTRCLICK : ui::Message<0x400 + 703> {
    int control;
    QPoint point; ///< on the screen
};

/// A row's mark was flipped.
struct WM_COLLISTMARK : ui::Message<0x400 + 704> {
    int control;
    bool mark;
};

struct ColListPictures {
    QPixmap marked;
    QPixmap unmarked;
    QPixmap splitCursor;
};

class CJSColList : public QWidget {
public:
    /// With the pictures of TWRES.
    CJSColList();
    ~CJSColList() override;

    /// Comes before every other operation. Makes the list a child of `parent`, which gets its messages wherever a
    /// layout puts it. False without a column or a parent. Fault name: "CreateColList".
    bool CreateColList(int columnCount, QWidget* parent, ui::Id id, unsigned style);
    /// Adds rows, and knows their count and the current selection.
    CJSColListBox& List() const { return *list_; }
    const ColumnLayout& Columns() const { return layout_; }

    int SetColumnTitle(int column, const QString& title);
    int SetColumnWidth(int column, int pixels);
    int SetColumnType(int column, ColumnType type);
    int SetColumnAlign(int column, unsigned cellFlags);
    int SetColumnStyle(int column, unsigned headerFlags);

    /// Unless forced, does nothing and gives `kListError` when the column is the sort column, as 0 is at first.
    int SortByColumn(int column, bool force, SortOrder order = SortOrder::Default);
    int SortColumn() const { return sortColumn_; }
    /// Makes the column sort by the text of `keyColumn`, whose default order becomes `order`.
    int SetColumnSortKey(int column, int keyColumn, SortOrder order);
    int SetColumnSortOrder(int column, SortOrder order);
    /// Names the secondary key, with the type that its column has now.
    int SetKeyColumn(int column, SortOrder order);
    /// The column whose text sorts this one; `kNoColumn` stands for the sort column.
    int ColumnKeyOf(int column) const;

    int InsertEmptyRow(int index);
    /// The result is the number of rows left.
    int DeleteRow(int row);
    void DeleteAllRows();
    int SetRowData(int row, RowData value);
    RowData GetRowData(int row) const;
    /// Empty when there is no such row or cell.
    QString GetRowText(int row) const;
    QString GetCellText(int row, int column) const;
    /// These give the index that the row had when they were called.
    int SetRowText(int row, const QString& text, bool resort);
    int SetCellText(int row, int column, const QString& text, bool resort);
    /// A null picture takes the cell's away. Without a mask, a picture wider than tall is read as image and mask.
    int SetCellPicture(int row, int column, const QPixmap& picture, const QPixmap& mask = {});

    // For lists with CLS_MULTISEL or CLS_EXTSEL; others have `List().GetCurSel` and `List().SetCurSel`.
    /// Row -1 stands for all.
    int SetRowSel(bool select, int row);
    int SelectRowRange(bool select, int first, int last);
    int GetSelRowCount() const;
    std::vector<int> GetSelRows() const;
    int GetCaretRow() const;
    int SetCaretRow(int row, bool scroll);

    /// False when marks are off or there is no such row.
    bool GetRowMark(int row) const;
    /// The result is the old mark.
    bool SetRowMark(int row, bool mark);
    void ToggleRowMark(int row);

protected:
    explicit CJSColList(ColListPictures pictures);

    /// The first row with exactly that text.
    int FindRow(const QString& text) const { return list_->FindRow(text, 0); }

private:
    friend class CJSColListBox;

    void paintEvent(QPaintEvent* event) override;
    void OnTitleClick(int column);
    CJSColRow* Find(int row) const { return list_->rows_->Find(row); }
    KeyColumns CurrentKeys() const { return {ColumnKeyOf(sortColumn_), secondaryColumn_}; }
    template <class Value>
    int SetColumn(int column, Value CJSColumn::*field, const Value& value);

    template <class Message>
    void Tell(const Message& message) const
    {
        if (layout_.Has(CLS_NOTIFY))
            ui::Send(parent_, message);
    }

    ColListPictures pictures_;
    ColumnLayout layout_;
    SortRules rules_;
    int sortColumn_ = 0;
    int secondaryColumn_ = kNoColumn;
    std::optional<SysColorsUser> colours_;
    QWidget* parent_ = nullptr;
    ColumnHeader* header_ = nullptr;
    CJSColListBox* list_ = nullptr;
};

/// The column list as TWDLGS3 builds it in: it brings its own pictures, and can find a row.
class CColumnList : public CJSColList {
public:
    CColumnList();
    using CJSColList::FindRow;
};

} // namespace twstatus
