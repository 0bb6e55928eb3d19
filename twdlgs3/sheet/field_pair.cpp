/*
 * Puts a viewer and an editor into the same grid cell, and SetEditable then shows one and hides
 * the other.
 */
#include "twdlgs3/sheet/field_pair.h"

#include <QGridLayout>

namespace twdlgs3 {

FieldPairBase::FieldPairBase(QWidget* viewer, QWidget* editor) : viewer_(viewer), editor_(editor)
{
    auto* cell = new QGridLayout(this);
    cell->setContentsMargins({});
    for (QWidget* control : {viewer, editor}) {
        // The sheet must not change its size when a page is first shown.
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
        // Equal minimum and maximum mean a fixed width; such a control goes to the left, while
        // others fill the cell.
        const bool fixedWidth = control->minimumWidth() == control->maximumWidth();
        cell->addWidget(control, 0, 0, fixedWidth ? Qt::AlignLeft : Qt::Alignment());
    }
    // The viewer stays disabled, as SetEditable changes only its visibility.
    viewer->setEnabled(false);
    setFocusProxy(editor);
}

void FieldPairBase::SetEditable(bool editable)
{
    editable_ = editable;
    viewer_->setVisible(!editable);
    editor_->setVisible(editable);
    editor_->setEnabled(editable);
}

} // namespace twdlgs3
