/*
 * Runs a property sheet as a popup with its own row of buttons, or as a bordered child without
 * buttons that fits its holder. The button slots are filled by the constructor and may be changed
 * until OnInitDialog turns them into widgets, takes the measures in pixels and makes the first
 * layout. LayoutSheet always works outwards from pageSize_: a popup takes that from its largest
 * page, while LayoutChildSheet derives it from the holder's size. Since a layout resizes the
 * sheet, and a resize asks a child for a layout, inLayout_ and laidOut_ keep the two from calling
 * each other without end.
 */
#include "twstatus/controls/sheet/prop_sheet.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "platform/ui/mdi.h"
#include "standins/resources/twres3/twres3.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

namespace twstatus {
namespace {

constexpr QSize kFirstChildSize(400, 200);
/// The line that a child sheet draws around itself, outside the area that it lays out.
constexpr int kChildBorder = 1;
// In dialog units.
constexpr QSize kMargins(4, 4);
constexpr int kGap = 4;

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
    // The sheet places its parts by its own measures.
    layout()->setEnabled(false);
    ui::Handle<WM_SHEETENABLEAPPLY>(this, [this](const WM_SHEETENABLEAPPLY& message) {
        // A child sheet has no buttons, so the message then finds none and does nothing.
        if (QWidget* button = ui::FindControl(this, SheetCommand::Apply))
            button->setEnabled(message.enable);
    });
}

void CModlessChildPropSheet::SetButtonType(ButtonType type)
{
    // Any other value, such as 1, leaves the buttons as they were.
    if (type != ButtonType::OkCancelApplyHelp && type != ButtonType::OkCancel && type != ButtonType::OkCancelHelp)
        return;
    // The slots are filled afresh from the first. The longest set has four buttons, which is
    // exactly what the array holds.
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
    // Only the count changes and the slots keep their contents. After OkCancel, for instance,
    // raising the count to 3 brings back the Apply that the constructor put into the third slot.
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
    const ui::Outcome outcome = PropertySheet::OnInitDialog();
    // With any other outcome created_ stays false, so LayoutChildSheet only stores placements.
    if (outcome == ui::Outcome::Stay) {
        margins_ = DialogUnits(kMargins);
        buttonSize_ = DialogUnits(kButtonSize);
        gap_ = DialogUnits({kGap, 0}).width();
        // A child starts out at the size of its pages as well, until its holder sends a size.
        pageSize_ = NaturalPageSize();
        created_ = true;
        LayoutSheet();
    }
    return outcome;
}

/// The stack shows every page at the size of the largest.
QSize CModlessChildPropSheet::NaturalPageSize() const
{
    QSize size(0, 0);
    // Width and height are taken separately: pages of 480 x 160 and 420 x 210 give 480 x 210.
    // Without pages the size is 0 x 0.
    for (int index = 0; index < PageCount(); ++index)
        size = size.expandedTo(Page(index)->sizeHint().expandedTo(Page(index)->minimumSize()));
    return size;
}

QPoint CModlessChildPropSheet::ClientOrigin() const
{
    return child_ ? QPoint(kChildBorder, kChildBorder) : QPoint();
}

void CModlessChildPropSheet::LayoutSheet()
{
    // With margins of 8 pixels and a page 440 wide, the sheet is 440 + 16 + 3 = 459 wide. The
    // three extra pixels lie beside the page, one to its left and two to its right.
    const int width = pageSize_.width() + 2 * margins_.width() + 3;
    const bool withButtons = !child_ && !IsModeless();
    std::vector<int> widths;
    int total = 0;
    if (withButtons) {
        for (const auto& [button, units] : made_) {
            // A gap goes before each button but the first, so four buttons have three gaps and the
            // row ends exactly at the right margin.
            total += widths.empty() ? 0 : gap_;
            total += widths.emplace_back(units > 0 ? DialogUnits({units, 0}).width() : buttonSize_.width());
        }
    }
    const QPoint inner = ClientOrigin();
    TabRow()->setGeometry(inner.x() + margins_.width(), inner.y() + margins_.height(), width - 2 * margins_.width(),
                          TabRow()->sizeHint().height());
    const int tabHeight = TabRow()->height();
    int height = tabHeight + pageSize_.height() + 2 * (margins_.height() + 2);
    if (!child_)
        height += buttonSize_.height() + margins_.height();
    {
        // laidOut_ is set before the resize because a visible sheet gets its resize event from
        // within that call, and resizeEvent compares the two sizes.
        const QScopedValueRollback inLayout(inLayout_, true);
        laidOut_ = QSize(width, height) + 2 * QSize(inner.x(), inner.y());
        if (child_)
            resize(laidOut_);
        else
            setFixedSize(laidOut_);
    }
    const QRect page(inner.x() + margins_.width() + 1, inner.y() + margins_.height() + tabHeight,
                     width - 2 * margins_.width() - 3, pageSize_.height());
    const int frame = PageStack()->frameWidth();
    // The stack draws its frame inside its own rectangle. Growing the rectangle by the frame's
    // width puts the page itself, not the frame, on `page`.
    PageStack()->setGeometry(page.marginsAdded({frame, frame, frame, frame}));
    if (withButtons) {
        int x = width - margins_.width() - total;
        const int y = height - buttonSize_.height() - margins_.height();
        for (std::size_t index = 0; index < made_.size(); ++index) {
            made_[index].first->setFixedSize(widths[index], buttonSize_.height());
            made_[index].first->move(x, y);
            x += widths[index] + gap_;
        }
    }
}

void CModlessChildPropSheet::CreateSheetButtons()
{
    for (const Button& wanted : std::span(buttons_).first(static_cast<std::size_t>(buttonCount_))) {
        // "Print\n100" becomes the text "Print" and a width of 100 units. Without a second line
        // the number is 0, which LayoutSheet takes as the standard width.
        QPushButton* button = AddButton(MakeButton(wanted.command, wanted.caption.section(u'\n', 0, 0)));
        button->setEnabled(wanted.enabled);
        made_.emplace_back(button, base::LeadingNumber(base::ToBytes(wanted.caption.section(u'\n', 1))));
    }
}

QPushButton* CModlessChildPropSheet::MakeButton(int command, const QString& text)
{
    // The standard buttons come from the platform's own makers. Apply and any command outside the
    // enumeration get a plain button, and of these only Apply is connected to something here.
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
    // An MDI frame already has a command router. For another owner a router is made for this one
    // call, with the owner as its only target.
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
    // A child sheet has no window of its own to close, so cancelling leaves it in place.
    return child_ ? ui::Outcome::Stay : PropertySheet::OnCancel();
}

bool CModlessChildPropSheet::CreateChildSheet(QWidget* parent, int x, int y)
{
    // A sheet becomes a child once and for good, so a second call is refused.
    if (!parent || child_ || base::InjectedFault("CreateChildSheet"))
        return false;
    // Set before the sheet is shown, because the layout, the border and the key handling all
    // depend on it.
    child_ = true;
    // As a plain widget the sheet is embedded in the parent instead of opening a window. Changing
    // the parent hides it, and ShowModeless shows it again.
    setParent(parent, Qt::Widget);
    setWindowTitle("Test");
    ui::SetControlId(this, kChildId);
    setAutoFillBackground(true);
    setGeometry({QPoint(x, y), kFirstChildSize});
    return ShowModeless();
}

void CModlessChildPropSheet::ResizeSheet(QSize size)
{
    // The resize made by LayoutSheet itself must not start another layout.
    if (child_ && !inLayout_)
        LayoutChildSheet({QPoint(), size});
}

void CModlessChildPropSheet::LayoutChildSheet(const QRect& placement)
{
    placement_ = placement;
    if (!created_)
        return;
    // A placement of 300 x 200 leads to a sheet of 299 x 203, border included. The width loses 6
    // here and regains 3 in LayoutSheet and 2 from the border; the height loses 3 and regains 4
    // and 2.
    const int tabWidth = placement.width() - 6 - 2 * margins_.width();
    const QPoint inner = ClientOrigin();
    TabRow()->setGeometry(inner.x() + margins_.width(), inner.y() + margins_.height(), tabWidth, TabRow()->height());
    const int tabHeight = TabRow()->height();
    // A holder smaller than the margins and the tab row would give a negative size, so the page
    // stops at 0.
    pageSize_ = QSize(tabWidth, placement.height() - (tabHeight + 2 * margins_.height() + 3)).expandedTo({0, 0});
    LayoutSheet();
}

void CModlessChildPropSheet::LayoutChildSheetRect(const QRect* placement)
{
    if (placement)
        LayoutChildSheet(*placement);
}

void CModlessChildPropSheet::SetActivePageFocus(int index)
{
    SetActivePage(index);
    // The tab row takes the focus whether or not the page has changed.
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
    // drawRect paints its right and bottom lines one pixel beyond the rectangle's size, so without
    // the adjustment they would fall outside the widget.
    if (child_)
        QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1));
}

void CModlessChildPropSheet::resizeEvent(QResizeEvent* event)
{
    PropertySheet::resizeEvent(event);
    // Qt tells a hidden sheet of its own resize only once it is shown, when the layout is long done.
    if (const QPoint inner = ClientOrigin(); event->size() != laidOut_)
        ResizeSheet(event->size() - 2 * QSize(inner.x(), inner.y()));
}

} // namespace twstatus
