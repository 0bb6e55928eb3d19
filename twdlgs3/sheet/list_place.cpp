/*
 * Keeps a page's room for a list made later: an empty frame fills the one grid cell until the list
 * is laid into it.
 */
#include "twdlgs3/sheet/list_place.h"

#include "platform/ui/controls.h"

#include <QGridLayout>

namespace twdlgs3 {

ListPlace::ListPlace(ui::Id id, QSize size) : frame_(ui::Control<QFrame>(id))
{
    setMinimumSize(size);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame_->setFrameShape(QFrame::StyledPanel);
    auto* cell = new QGridLayout(this);
    cell->setContentsMargins({});
    cell->addWidget(frame_);
}

void ListPlace::Hold(QWidget* list)
{
    // The sheet must not change its size when a page is first shown.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    static_cast<QGridLayout*>(layout())->addWidget(list, 0, 0);
    setFocusProxy(list);
    frame_->hide();
    frame_->setEnabled(false);
}

QString JoinCells(QStringList cells)
{
    // Only the parameter's own copy is altered. The cells "a\tb" and "c" give "a b", a tab, then
    // "c".
    return cells.replaceInStrings("\t", " ").join(u'\t');
}

} // namespace twdlgs3
