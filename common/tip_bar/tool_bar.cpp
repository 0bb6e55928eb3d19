/*
 * Keeps a row of slots and makes the Qt buttons match them. The setters change `slots_`, the sizes
 * or the strip and then call Arrange, which works out the rectangles and cuts the icons anew, so
 * they may be called in any order once the slots exist. FollowCommands copies the state of the
 * command actions to the buttons when the bar is shown and when the program falls idle. Presses
 * and clicks first pass through ActivateOwnWindow, so that a bar in a background MDI window brings
 * its window forward before a command runs.
 */
#include "common/tip_bar/tool_bar.h"

#include "platform/ui/controls.h"
#include "platform/ui/mdi.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QToolButton>

namespace common {
namespace {

constexpr int kSideBorder = 6;
constexpr int kTopBorder = 2;
constexpr int kBottomBorder = 3;

ui::MdiChild* MdiChildAround(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* child = dynamic_cast<ui::MdiChild*>(widget))
            return child;
    }
    return nullptr;
}

bool IsInBackground(const ui::MdiChild* child)
{
    // A bar that lies in no MDI child has a null child here and never counts as background.
    return child && child != child->Frame().ActiveChild();
}

} // namespace

ToolBar::ToolBar(ui::Commands& commands, QWidget* parent) : QToolBar(parent), commands_(&commands)
{
    setMovable(false);
    // Without tracking, moves with no button held would send no events, and so would not wake the
    // loop that leads to OnIdle.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    installEventFilter(this);
    // The commands connected earlier, so their actions are up to date by the time the bar reads them.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &ToolBar::OnIdle);
}

void ToolBar::SetSizes(QSize button, QSize image)
{
    buttonSize_ = button;
    imageSize_ = image;
    Arrange();
}

bool ToolBar::SetBitmap(const QPixmap& strip)
{
    if (strip.isNull())
        return false;
    strip_ = strip;
    Arrange();
    return true;
}

void ToolBar::SetButtons(const std::vector<ui::Id>& commands)
{
    // The slots are emptied before their buttons are dropped, so no slot is left pointing to a
    // button about to be deleted.
    std::ranges::for_each(std::exchange(slots_, {}), DropButton);
    int image = 0;
    for (const int command : commands) {
        // Separators use up no image: for a button, a separator and a button, the images are 0 and
        // 1.
        slots_.push_back(command == kSeparator ? Slot{}
                                               : Slot{.id = command, .button = MakeButton(command), .image = image++});
    }
    Arrange();
}

void ToolBar::SetButtonImage(int index, int image)
{
    if (!IsButton(index))
        return;
    slots_[index].image = image;
    Arrange();
}

void ToolBar::SetCheckBoxStyle(int index)
{
    if (!IsButton(index))
        return;
    // The flag is needed besides the button's own property, because FollowCommands would otherwise
    // take the property back for a command that is not checkable.
    slots_[index].checkBox = true;
    slots_[index].button->setCheckable(true);
}

void ToolBar::SetSeparator(int index, int width, ui::Id control)
{
    if (!IsSlot(index))
        return;
    // A button in this slot is dropped, and the id names a control from here on. Later images do
    // not move up.
    DropButton(std::exchange(slots_[index], {.id = control, .separatorWidth = width}));
    Arrange();
}

int ToolBar::GetItemId(int index) const
{
    return IsSlot(index) ? slots_[index].id : 0;
}

int ToolBar::GetButtonImage(int index) const
{
    return IsSlot(index) ? slots_[index].image : -1;
}

QRect ToolBar::GetItemRect(int index) const
{
    return IsSlot(index) ? slots_[index].rect : QRect();
}

int ToolBar::CommandToIndex(ui::Id command) const
{
    // Separators are searched too, so the id of a control finds its slot, and 0 finds the first
    // separator without a control.
    const auto slot = std::ranges::find(slots_, int{command}, &Slot::id);
    return slot == slots_.end() ? kNoSlot : static_cast<int>(slot - slots_.begin());
}

int ToolBar::HitTest(QPoint point) const
{
    for (int index = 0; index < GetCount(); ++index) {
        if (IsButton(index) && slots_[index].rect.contains(point))
            return index;
    }
    return kNoSlot;
}

QSize ToolBar::sizeHint() const
{
    // QRect's right() is the last pixel inside, hence the 1. Two buttons of 24 around a separator
    // of 8 end at 6 + 24 + 8 + 24 = 62, and the hint is 68 wide.
    const int end = slots_.empty() ? kSideBorder : slots_.back().rect.right() + 1;
    return {end + kSideBorder, minimumSizeHint().height()};
}

// A window narrower than the bar cuts it off.
QSize ToolBar::minimumSizeHint() const
{
    return {kSideBorder, kTopBorder + buttonSize_.height() + kBottomBorder};
}

void ToolBar::OnIdle()
{
    if (isVisible())
        FollowCommands();
}

bool ToolBar::IsOwnSurface(const QWidget* widget) const
{
    // The null test matters: separators hold a null button, so a null widget would match one of
    // them.
    return widget && (widget == this || std::ranges::find(slots_, widget, &Slot::button) != slots_.end());
}

// A filter, because a disabled button handles no mouse events.
bool ToolBar::eventFilter(QObject* receiver, QEvent* event)
{
    const bool down = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if ((down || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (down)
            ActivateOwnWindow();
        // A control on the bar may lose the release to a list that it opens.
        if (IsOwnSurface(qobject_cast<QWidget*>(receiver)))
            OnLeftButton(down);
    }
    return QToolBar::eventFilter(receiver, event);
}

void ToolBar::showEvent(QShowEvent* event)
{
    QToolBar::showEvent(event);
    // OnIdle skips a hidden bar, so the buttons may be out of date when it appears.
    FollowCommands();
}

QToolButton* ToolBar::MakeButton(int command)
{
    auto* button = ui::Control<QToolButton>(command, this);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    button->show();
    // From now on the commands keep this action up to date.
    commands_->Action(command);
    // With `commands_` as the context, the connection ends when the commands are destroyed, so the
    // lambda never meets a null pointer.
    connect(button, &QToolButton::clicked, commands_, [this, command] {
        ActivateOwnWindow();
        commands_->Run(command);
    });
    return button;
}

// Later, since it may be the button's own command that replaces it.
void ToolBar::DropButton(const Slot& slot)
{
    if (slot.button) {
        // Deletion waits for the event loop, so the button is hidden now to keep it from lying
        // over the new ones.
        slot.button->hide();
        slot.button->deleteLater();
    }
}

void ToolBar::Arrange()
{
    setIconSize(imageSize_);
    int left = kSideBorder;
    for (Slot& slot : slots_) {
        slot.rect = {left, kTopBorder, slot.button ? buttonSize_.width() : slot.separatorWidth, buttonSize_.height()};
        left += slot.rect.width();
        if (!slot.button)
            continue;
        // Image 2 of a strip with images 16 wide starts at 32. A cell outside the strip, or a
        // strip not set yet, leaves the button without an icon.
        const QRect cell(QPoint(slot.image * imageSize_.width(), 0), imageSize_);
        slot.button->setGeometry(slot.rect);
        slot.button->setIcon(strip_.rect().intersects(cell) ? strip_.copy(cell) : QPixmap());
    }
    updateGeometry();
}

void ToolBar::FollowCommands()
{
    // The commands speak for the active window, so the bars of the others stay as they were left.
    if (!commands_ || IsInBackground(MdiChildAround(this)))
        return;
    for (const Slot& slot : slots_) {
        if (!slot.button)
            continue;
        const QAction* action = commands_->Action(slot.id);
        slot.button->setEnabled(action->isEnabled());
        if (const bool checkable = slot.checkBox || action->isCheckable(); checkable != slot.button->isCheckable()) {
            slot.button->setCheckable(checkable);
            slot.button->update();
        }
        // For a check box whose command is not checkable, the button's own clicks decide, and its
        // state is left alone.
        if (action->isCheckable())
            slot.button->setChecked(action->isChecked());
    }
}

// A button must never run its command on another window than the one that it is in.
void ToolBar::ActivateOwnWindow()
{
    if (ui::MdiChild* child = MdiChildAround(this); commands_ && IsInBackground(child)) {
        // The order counts: FollowCommands returns early while the window is in the background,
        // and the actions must first be updated for the newly active one.
        child->ActivateFrame();
        commands_->Update();
        FollowCommands();
    }
}

} // namespace common
