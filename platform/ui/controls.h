#pragma once

// Controls and templates keep their numbers, by which tests and a few generic handlers find them.
//
//     ui::TextField* name_ = ui::Control<ui::TextField>(1001, kNameLength);

#include "platform/ui/id.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include <functional>

namespace ui {

void SetControlId(QWidget* control, Id id);
/// 0 for a widget that has none.
int ControlId(const QWidget* control);

/// Marks a dialog or a page as the one of that template.
void SetTemplateId(QWidget* window, Id id);
int TemplateId(const QWidget* window);

/// The control with that id inside the window, a visible one before a hidden one; null when there is none.
QWidget* FindControl(const QWidget* window, Id id);

template <class Widget>
Widget* Tag(Widget* control, Id id)
{
    SetControlId(control, id);
    return control;
}

/// A new control without a parent. The layout that it is put in owns it and gives it its place in the tab order.
/// A label shows its text as it stands, whatever a server or a file put into it.
template <class Widget, class... Arguments>
Widget* Control(Id id, Arguments&&... arguments)
{
    auto* control = new Widget(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_base_of_v<QLabel, Widget>)
        control->setTextFormat(Qt::PlainText);
    return Tag(control, id);
}

// These report only what the operator does, never a change that the program makes.
void OnClick(QAbstractButton* button, std::function<void()> call);
void OnChoice(QComboBox* combo, std::function<void()> call);
void OnEdit(QLineEdit* field, std::function<void()> call);

/// Gives the control the focus and selects its text, ready to be typed over.
void Focus(QWidget* control);

/// Doubles ampersands, so that a name in a menu or on a button makes no mnemonic.
QString EscapeMnemonics(QString text);

} // namespace ui
