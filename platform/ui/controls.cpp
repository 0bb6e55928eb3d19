/*
 * Numbers widgets through dynamic properties and ties the operator's signals to plain callbacks.
 * What `SetControlId` stores is what `FindControl` later compares.
 */
#include "platform/ui/controls.h"

#include <QLineEdit>

namespace ui {
namespace {

constexpr char kControlId[] = "controlId";
constexpr char kTemplateId[] = "templateId";

} // namespace

void SetControlId(QWidget* control, Id id)
{
    control->setProperty(kControlId, int{id});
}

int ControlId(const QWidget* control)
{
    // A property that was never set reads as an invalid QVariant, and its `toInt` is 0.
    return control->property(kControlId).toInt();
}

void SetTemplateId(QWidget* window, Id id)
{
    window->setProperty(kTemplateId, int{id});
}

int TemplateId(const QWidget* window)
{
    return window->property(kTemplateId).toInt();
}

QWidget* FindControl(const QWidget* window, Id id)
{
    QWidget* hidden = nullptr;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // `findChildren` also descends into child dialogs; comparing `window()` leaves their
        // controls out.
        if (ControlId(control) != id || control->window() != window->window())
            continue;
        // Asked relative to the window, so this also works before the window itself is shown.
        if (control->isVisibleTo(window))
            return control;
        if (!hidden)
            hidden = control;
    }
    return hidden;
}

void OnClick(QAbstractButton* button, std::function<void()> call)
{
    // The button is also the context object, so the connection ends with it.
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(call));
}

void OnChoice(QComboBox* combo, std::function<void()> call)
{
    QObject::connect(combo, &QComboBox::activated, combo, std::move(call));
}

void OnEdit(QLineEdit* field, std::function<void()> call)
{
    QObject::connect(field, &QLineEdit::textEdited, field, std::move(call));
}

void Focus(QWidget* control)
{
    control->setFocus();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->selectAll();
}

QString EscapeMnemonics(QString text)
{
    return text.replace(u'&', "&&");
}

} // namespace ui
