#include "twstatus/controls/sheet/prop_sheet.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "platform/ui/mdi.h"
#include "standins/resources/twres3/twres3.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace twstatus {
namespace {

constexpr QSize kFirstChildSize(400, 200);
/// What a child sheet leaves free beyond its margins.
constexpr QMargins kChildAllowance(0, 0, 6, 3);

} // namespace

CModlessChildPropSheet::CModlessChildPropSheet(QWidget* parent) : CModlessChildPropSheet(ui::ApplicationTitle(), parent)
{
}

CModlessChildPropSheet::CModlessChildPropSheet(ui::Id caption, QWidget* parent, int firstPage)
    : CModlessChildPropSheet(ui::ResourcesOf("TWRES.DLL").Text(caption), parent, firstPage)
{
}

CModlessChildPropSheet::CModlessChildPropSheet(const QString& caption, QWidget* parent, int firstPage)
    : PropertySheet(caption, parent, firstPage)
{
    InitSheet(ButtonType::OkCancelApplyHelp);
}

void CModlessChildPropSheet::InitSheet(ButtonType type)
{
    SetButtonType(type);
    ui::Handle<WM_SHEETENABLEAPPLY>(this, [this](const WM_SHEETENABLEAPPLY& message) {
        if (QWidget* button = ui::FindControl(this, SheetCommand::Apply))
            button->setEnabled(message.enable);
    });
}

void CModlessChildPropSheet::SetButtonType(ButtonType type)
{
    if (type != ButtonType::OkCancelApplyHelp && type != ButtonType::OkCancel && type != ButtonType::OkCancelHelp)
        return;
    buttonCount_ = 0;
    const auto add = [this](SheetCommand command, twres3::Text caption) {
        Button& button = buttons_[static_cast<std::size_t>(buttonCount_++)];
        button.command = ui::Id(command);
        button.caption = twres3::TWLOADSTRING(caption);
    };
    add(SheetCommand::Ok, twres3::Text::OkButton);
    add(SheetCommand::Cancel, twres3::Text::CancelButton);
    if (type == ButtonType::OkCancelApplyHelp)
        add(SheetCommand::Apply, twres3::Text::ApplyButton);
    if (type != ButtonType::OkCancel)
        add(SheetCommand::Help, twres3::Text::HelpButton);
}

void CModlessChildPropSheet::SetButtonCount(int count)
{
    buttonCount_ = std::clamp(count, 0, kMostButtons);
}

void CModlessChildPropSheet::SetSheetButton(int index, ui::Id command, const QString& caption, bool enabled)
{
    if (index >= 0 && index < buttonCount_)
        buttons_[static_cast<std::size_t>(index)] = {command, caption, enabled};
}

ui::Outcome CModlessChildPropSheet::OnInitDialog()
{
    // Before the first page becomes active, since that may enable a button.
    if (!IsModeless())
        CreateSheetButtons();
    return PropertySheet::OnInitDialog();
}

void CModlessChildPropSheet::CreateSheetButtons()
{
    for (const Button& wanted : std::span(buttons_).first(static_cast<std::size_t>(buttonCount_))) {
        QPushButton* button = AddButton(MakeButton(wanted.command, wanted.caption.section(u'\n', 0, 0)));
        button->setEnabled(wanted.enabled);
        if (const int units = base::LeadingNumber(base::ToBytes(wanted.caption.section(u'\n', 1))); units > 0)
            button->setFixedWidth(DialogUnits({units, 0}).width());
    }
}

QPushButton* CModlessChildPropSheet::MakeButton(int command, const QString& text)
{
    switch (static_cast<SheetCommand>(command)) {
    case SheetCommand::Ok: return ui::OkButton(text);
    case SheetCommand::Cancel: return ui::CancelButton(text);
    case SheetCommand::Help: return ui::HelpButton(command, text);
    case SheetCommand::Apply: break;
    }
    auto* button = ui::Control<QPushButton>(command, text);
    if (command == ui::Id(SheetCommand::Apply))
        ui::OnClick(button, [this] { SendToOwner(SheetCommand::Apply); });
    return button;
}

void CModlessChildPropSheet::SendToOwner(SheetCommand command) const
{
    QWidget* owner = parentWidget();
    if (auto* frame = dynamic_cast<ui::MdiFrame*>(owner))
        frame->Commands().Run(command);
    else
        ui::Commands(owner, [owner] { return std::vector<QObject*>{owner}; }).Run(command);
}

void CModlessChildPropSheet::ShowHelp()
{
    if (helpContext_ != 0)
        ui::Send(ui::MainWindow(), ui::WM_COMMANDHELP{.context = helpContext_});
}

ui::Outcome CModlessChildPropSheet::OnCancel()
{
    return child_ ? ui::Outcome::Stay : PropertySheet::OnCancel();
}

bool CModlessChildPropSheet::CreateChildSheet(QWidget* parent, int x, int y)
{
    if (!parent || child_ || base::InjectedFault("CreateChildSheet"))
        return false;
    child_ = true;
    setParent(parent, Qt::Widget);
    setWindowTitle("Test");
    ui::SetControlId(this, kChildId);
    setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    layout()->setContentsMargins(layout()->contentsMargins() + kChildAllowance);
    setGeometry({QPoint(x, y), kFirstChildSize});
    return ShowModeless();
}

void CModlessChildPropSheet::ResizeSheet(QSize size)
{
    if (child_)
        LayoutChildSheet({QPoint(), size});
}

void CModlessChildPropSheet::LayoutChildSheet(const QRect& placement)
{
    placement_ = placement;
    if (child_)
        resize(placement.size());
}

void CModlessChildPropSheet::LayoutChildSheetRect(const QRect* placement)
{
    if (placement)
        LayoutChildSheet(*placement);
}

void CModlessChildPropSheet::SetActivePageFocus(int index)
{
    SetActivePage(index);
    TabRow()->setFocus();
}

void CModlessChildPropSheet::changeEvent(QEvent* event)
{
    // Through the native window, because changing the widget's flags would hide it and so end its modal loop.
    if (event->type() == QEvent::ActivationChange && stayOnTop_ && !isActiveWindow() && windowHandle())
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint);
    PropertySheet::changeEvent(event);
}

void CModlessChildPropSheet::keyPressEvent(QKeyEvent* event)
{
    // Enter, Escape and F1 belong to the window that holds a child sheet.
    if (child_)
        event->ignore();
    else
        PropertySheet::keyPressEvent(event);
}

void CModlessChildPropSheet::paintEvent(QPaintEvent*)
{
    if (child_)
        QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1));
}

void CModlessChildPropSheet::resizeEvent(QResizeEvent* event)
{
    PropertySheet::resizeEvent(event);
    ResizeSheet(size());
}

} // namespace twstatus
