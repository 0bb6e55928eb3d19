#pragma once

// A field of a record has two controls in one place: a disabled read-only one to view it, and one to edit it.
//
//     TextPair* city_ = new TextPair(666, 685, kCityLength);   // the two ids, then the editor's arguments
//     city_->SetEditable(mode != Mode::View);
//     city_->SetBytes(location.address.city);

#include "platform/ui/controls.h"
#include "platform/ui/fields.h"

namespace twdlgs3 {

/// Its focus proxy is the editor.
class FieldPairBase : public QWidget {
public:
    /// Hides and disables the control that is not used. Until then the editor lies over the other.
    void SetEditable(bool editable);
    bool IsEditable() const { return editable_; }

protected:
    FieldPairBase(QWidget* viewer, QWidget* editor);

    QWidget* const viewer_;
    QWidget* const editor_;

private:
    bool editable_ = true;
};

template <class Editor, class Viewer = ui::ValueField>
class FieldPair : public FieldPairBase {
public:
    template <class... Arguments>
    FieldPair(ui::Id viewId, ui::Id editId, const Arguments&... editorArguments)
        : FieldPairBase(ui::Control<Viewer>(viewId), ui::Control<Editor>(editId, editorArguments...))
    {
        View()->setReadOnly(true);
    }

    Viewer* View() const { return static_cast<Viewer*>(viewer_); }
    Editor* Edit() const { return static_cast<Editor*>(editor_); }

    /// These two work on the control in use, so `SetEditable` comes first.
    void SetBytes(std::string_view bytes) { IsEditable() ? Edit()->SetBytes(bytes) : View()->SetBytes(bytes); }
    std::string Bytes() const { return IsEditable() ? Edit()->Bytes() : View()->Bytes(); }
};

using TextPair = FieldPair<ui::TextField>;
using IntegerPair = FieldPair<ui::IntegerField>;
using DatePair = FieldPair<ui::DateField>;
using TimePair = FieldPair<ui::TimeField>;
using ComboPair = FieldPair<QComboBox>;

} // namespace twdlgs3
