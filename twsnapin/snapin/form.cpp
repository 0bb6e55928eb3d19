#include "twsnapin/snapin/form.h"

#include "platform/base/faults.h"

#include <QApplication>
#include <QPushButton>

namespace twsnapin {
namespace {

constexpr int kNoDialog = -1;
/// The snap-in's templates have names, not numbers.
constexpr int kNoTemplate = 0;

class FormDialog : public ui::Dialog {
public:
    FormDialog(const QString& caption, nwa::DialogProc* procedure) : Dialog(kNoTemplate, caption), procedure_(procedure)
    {
    }

private:
    ui::Outcome OnInitDialog() override { return Send(nwa::DialogMessage::Init, 0); }
    ui::Outcome OnCancel() override
    {
        return Send(nwa::DialogMessage::Command, static_cast<std::uint16_t>(ui::Outcome::Cancel));
    }

    ui::Outcome Send(nwa::DialogMessage message, std::uint16_t control)
    {
        procedure_(this, message, control, 0);
        return ui::Outcome::Stay;
    }

    nwa::DialogProc* procedure_;
};

DialogForm* FormOf(const QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* form = dynamic_cast<DialogForm*>(child))
            return form;
    }
    return nullptr;
}

} // namespace

QPushButton* DialogForm::Button(int id, const QString& text)
{
    auto* button = ui::Control<QPushButton>(id, text);
    button->setAutoDefault(false);
    ui::OnClick(button, [this, id] { OnCommand(id); });
    return button;
}

bool Dispatch(QWidget* window, nwa::DialogMessage message, int control)
{
    DialogForm* form = window ? FormOf(window) : nullptr;
    if (!form)
        return false;
    switch (message) {
    case nwa::DialogMessage::Command: return form->OnCommand(control);
    case nwa::DialogMessage::Apply: return form->OnApply();
    case nwa::DialogMessage::Help: return form->OnHelp();
    default: return false;
    }
}

int DialogBox(const QString& caption, nwa::DialogProc* procedure)
{
    if (base::InjectedFault("DialogBox") || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNoDialog;
    return static_cast<int>(FormDialog(caption, procedure).DoModal());
}

void EndDialog(QWidget* window, ui::Outcome outcome)
{
    if (auto* dialog = dynamic_cast<ui::Dialog*>(window))
        dialog->EndDialog(outcome);
}

} // namespace twsnapin
