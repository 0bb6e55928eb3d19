#pragma once

// What the pages with column lists share.

#include "twstatus/controls/lists/col_list.h"

#include <QFrame>

namespace twdlgs3 {

/// The style of a list in which one row is selected at a time.
constexpr unsigned kListStyle = twstatus::CLS_FRAME3D | twstatus::CLS_HSCROLL | twstatus::CLS_NOTIFY |
                                twstatus::CLS_AUTOSORT | twstatus::CLS_KEEPSEL;

/// Keeps the room for a list that is made when its page is first shown, and shows an empty frame until then.
class ListPlace final : public QWidget {
public:
    /// The id is that of the frame.
    ListPlace(ui::Id id, QSize size);

    /// Puts the list in place of the frame.
    void Hold(QWidget* list);

private:
    QFrame* frame_;
};

/// The text of a list's row. A tab inside a cell becomes a blank.
QString JoinCells(QStringList cells);

} // namespace twdlgs3
