#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

#include <QPointer>

#include <functional>
#include <stdexcept>

namespace twtest {

class Window;

/// What the operator does with one modal window (a dialog, a box or a popup menu). It must close that window.
using Responder = std::function<void(Window&)>;
using Responders = std::vector<Responder>;

/// Expects a box with exactly this text, or with this in its text, and answers it.
Responder Box(const QString& text, ui::Answer answer = ui::Answer::Ok);
Responder BoxWith(const QString& part, ui::Answer answer = ui::Answer::Ok);

/// The operator could not do what the test asked, such as click a disabled button. Fails the test.
struct CannotDo : std::runtime_error {
    explicit CannotDo(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// A window as the operator sees it. Controls are named by id. Every action takes one responder for each modal
/// window that it is expected to bring up, in order.
class Window {
public:
    explicit Window(QWidget* widget) : widget_(widget) {}

    QWidget* Widget() const;
    bool IsOpen() const { return widget_ && widget_->isVisible(); }
    int TemplateId() const { return ui::TemplateId(Widget()); }
    QString Title() const { return Widget()->windowTitle(); }

    template <class Type = QWidget>
    Type* Get(ui::Id control) const
    {
        if (auto* found = dynamic_cast<Type*>(ui::FindControl(Widget(), control)))
            return found;
        throw CannotDo(QString("\"%1\" has no control %2 of that type").arg(Title()).arg(control));
    }

    /// The text of a field, label, button or group, or the current entry of a combo or list. Without mnemonics.
    QString Text(ui::Id control) const;
    /// The texts of all that is visible.
    QStringList Texts() const;
    /// The entries of a combo, list or tab row.
    QStringList Items(ui::Id control) const;
    bool IsEnabled(ui::Id control) const { return Get(control)->isEnabled(); }
    bool IsVisible(ui::Id control) const { return Get(control)->isVisible(); }
    bool IsChecked(ui::Id control) const { return Get<QAbstractButton>(control)->isChecked(); }
    bool HasFocus(ui::Id control) const;

    /// Types over whatever the field holds.
    template <class... Then>
    void Type(ui::Id control, const QString& text, Then... then)
    {
        Act([&] { TypeInto(Usable(Get(control)), text); }, {then...});
    }

    /// Pastes over whatever the field holds, through the clipboard.
    template <class... Then>
    void Paste(ui::Id control, const QString& text, Then... then)
    {
        Act([&] { PasteInto(Usable(Get(control)), text); }, {then...});
    }

    template <class... Then>
    void Click(ui::Id button, Then... then)
    {
        Act([&] { Usable(Get<QAbstractButton>(button))->click(); }, {then...});
    }

    /// Clicks the visible button, tab or menu item with that text.
    template <class... Then>
    void Click(const QString& text, Then... then)
    {
        Act([&] { ClickText(text); }, {then...});
    }

    /// Picks the entry with that text, or else the first that holds it, from a combo, list or tab row.
    template <class... Then>
    void Choose(ui::Id control, const QString& entry, Then... then)
    {
        Act([&] { Pick(control, entry, false); }, {then...});
    }

    template <class... Then>
    void DoubleClick(ui::Id list, const QString& entry, Then... then)
    {
        Act([&] { Pick(list, entry, true); }, {then...});
    }

    /// Presses a key, such as Qt::Key_F1 or Qt::CTRL | Qt::Key_N, wherever the focus is.
    template <class... Then>
    void Press(QKeyCombination key, Then... then)
    {
        Act([&] { PressKey(key); }, {then...});
    }

    template <class... Then>
    void Ok(Then... then)
    {
        Click(ui::Answer::Ok, then...);
    }

    template <class... Then>
    void Cancel(Then... then)
    {
        Click(ui::Answer::Cancel, then...);
    }

    /// Uses the window's close box.
    template <class... Then>
    void Close(Then... then)
    {
        Act([&] { Widget()->close(); }, {then...});
    }

private:
    template <class Type>
    static Type* Usable(Type* control)
    {
        if (!control->isVisible() || !control->isEnabled())
            throw CannotDo(QString("control %1 is hidden or disabled").arg(ui::ControlId(control)));
        return control;
    }

    void Act(const std::function<void()>& action, Responders responders);
    static void TypeInto(QWidget* field, const QString& text);
    static void PasteInto(QWidget* field, const QString& text);
    void ClickText(const QString& text);
    void Pick(ui::Id control, const QString& entry, bool twice);
    void PressKey(QKeyCombination key);

    QPointer<QWidget> widget_;
};

using Dialog = Window;

/// Clicks in a widget as the mouse does; for controls that paint their own parts. Use it inside `Operator::Do`.
void ClickAt(QWidget* widget, QPoint point, Qt::KeyboardModifiers modifiers = {});
void DoubleClickAt(QWidget* widget, QPoint point);

} // namespace twtest
