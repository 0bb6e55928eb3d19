#include "platform/ui/property_sheet.h"

#include "platform/ui/layout.h"

#include <QShortcut>

namespace ui {
namespace {

/// The sheet's margins and the gap between its buttons, in dialog units.
constexpr QSize kGap(4, 4);
/// A sheet is made of its pages and has no template of its own.
constexpr int kNoTemplate = 0;

/// Lets the keys turn the pages, round and round, from whatever control has the focus.
void AddPageKeys(PropertySheet* sheet)
{
    const auto add = [sheet](int step, const QString& keys) {
        auto* shortcut = new QShortcut(sheet);
        shortcut->setKeys(QKeySequence::listFromString(keys));
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, sheet, [sheet, step] {
            sheet->SetActivePage((sheet->ActiveIndex() + step + sheet->PageCount()) % sheet->PageCount());
        });
    };
    add(1, "Ctrl+Tab; Ctrl+PgDown");
    add(-1, "Ctrl+Shift+Tab; Ctrl+PgUp");
}

} // namespace

PropertyPage::PropertyPage(Id templateId, const QString& caption)
{
    SetTemplateId(this, templateId);
    setWindowTitle(caption);
}

bool PropertyPage::Reject(const QString& text, QWidget* control, Box style)
{
    MessageBox(window(), text, style, window()->windowTitle());
    if (control)
        Focus(control);
    return false;
}

PropertySheet::PropertySheet(const QString& caption, QWidget* parent, int firstPage)
    : Dialog(kNoTemplate, caption, parent), active_(firstPage)
{
    // The window can be moved and closed, and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(false);
    pages_->setFrameStyle(QFrame::Panel | QFrame::Raised);

    const QSize gap = DialogUnits(kGap);
    buttonRow_->addStretch();
    buttonRow_->setSpacing(gap.width());
    SetLayout(this, Column{tabs_, Grow{pages_}, buttonRow_});
    layout()->setSpacing(0);
    layout()->setContentsMargins(gap.width(), gap.height(), gap.width(), gap.height());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int wanted) {
        // The tab moves only once the page in front has agreed.
        ShowTab(active_);
        SetActivePage(wanted);
    });
}

void PropertySheet::Adopt(PropertyPage* page)
{
    const QSignalBlocker quiet(tabs_);
    page->sheet_ = this;
    pages_->addWidget(page);
    tabs_->addTab(page->windowTitle());
}

QPushButton* PropertySheet::AddButton(QPushButton* button)
{
    button->setMinimumSize(DialogUnits(kButtonSize).expandedTo({button->sizeHint().width(), 0}));
    buttonRow_->addWidget(button);
    buttonRow_->setContentsMargins(0, DialogUnits(kGap).height(), 0, 0);
    buttons_ << button;
    // A button registers as the default only once it is inside its dialog.
    if (button->isDefault()) {
        button->setDefault(false);
        button->setDefault(true);
    }
    return button;
}

QSize PropertySheet::DialogUnits(QSize units) const
{
    static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const double meanWidth = fontMetrics().horizontalAdvance(letters) / static_cast<double>(letters.size());
    return {qRound(units.width() * meanWidth / 4), qRound(units.height() * fontMetrics().height() / 8.0)};
}

bool PropertySheet::SetActivePage(int index)
{
    if (!Page(index))
        return false;
    if (!running_) {
        active_ = index;
    } else if (index != active_) {
        if (!ActivePage()->OnKillActive())
            return false;
        Activate(index);
        OnTabChange();
    }
    return true;
}

void PropertySheet::Activate(int index)
{
    active_ = index;
    ShowTab(index);
    pages_->setCurrentIndex(index);
    PropertyPage* page = ActivePage();
    if (!std::exchange(page->initialised_, true)) {
        page->OnInitDialog();
        page->UpdateControls();
        PutButtonsLastInTabOrder();
    }
    page->OnSetActive();
}

void PropertySheet::ShowTab(int index)
{
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(index);
}

/// A page may make controls as it initialises, which Qt puts behind all that there are.
void PropertySheet::PutButtonsLastInTabOrder()
{
    QWidget* last = tabs_;
    for (QWidget* widget = tabs_->nextInFocusChain(); widget != tabs_; widget = widget->nextInFocusChain()) {
        if (pages_->isAncestorOf(widget) && !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    }
    for (QWidget* button : std::as_const(buttons_))
        setTabOrder(std::exchange(last, button), button);
}

Outcome PropertySheet::OnInitDialog()
{
    if (PageCount() == 0)
        return Outcome::Cancel;
    // Inside another window, those keys are that window's.
    if (!running_ && isWindow())
        AddPageKeys(this);
    running_ = true;
    if (isWindow())
        tabs_->setFocus();
    Activate(Page(active_) ? active_ : 0);
    return Outcome::Stay;
}

Outcome PropertySheet::OnOK()
{
    if (!ActivePage()->OnKillActive())
        return Outcome::Stay;
    ActivePage()->OnOK();
    return Outcome::Ok;
}

bool PropertySheet::ShowControl(QWidget* control)
{
    for (int index = 0; index < PageCount(); ++index) {
        if (Page(index)->isAncestorOf(control))
            return SetActivePage(index);
    }
    return true;
}

Outcome PropertySheet::OnCancel()
{
    if (running_)
        ActivePage()->OnCancel();
    return Outcome::Cancel;
}

} // namespace ui
