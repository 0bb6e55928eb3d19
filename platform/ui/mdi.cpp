/*
 * Runs the main window of an MDI program and its child windows. ActiveChild is the hub: it decides
 * the command route, whether the window commands are enabled and which menu bar is shown.
 * Activating another child makes the frame compare menus and rebuild the bar if they differ.
 * Hidden children count as gone, since a closed one lives on until the event loop deletes it. Help
 * clicks are turned into a context number by asking the widgets from the innermost outwards.
 */
#include "platform/ui/mdi.h"

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QHelpEvent>
#include <QMenuBar>
#include <QWhatsThis>

namespace ui {

MdiChild::MdiChild(MdiFrame& frame) : frame_(frame)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Hands the window over to the area, which owns it from here on.
    frame.Area().addSubWindow(this);
}

void MdiChild::SetActiveView(QWidget* view)
{
    activeView_ = view;
    if (view)
        view->setFocus();
}

void MdiChild::ActivateFrame()
{
    if (isMinimized())
        showNormal();
    show();
    frame_.Area().setActiveSubWindow(this);
}

// The route is worked out anew at each call, so it follows the active child. Without a child its
// first two entries are null.
MdiFrame::MdiFrame(QObject* application)
    : commands_(this, [this, application] {
          MdiChild* child = ActiveChild();
          return std::vector<QObject*>{child ? child->ActiveView() : nullptr, child, this, application};
      })
{
    setCentralWidget(area_);
    setStatusBar(statusBar_);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::ShowMenuOfActiveChild);

    commands_.onHighlight = [this](int command) {
        // Only a change of the highlighted command reaches ShowPrompt, not a repeat.
        if (std::exchange(trackedCommand_, command) != command)
            ShowPrompt(command);
    };
    commands_.onMenuHelp = [this] { OnHelp(); };
    commands_.onWindowList = [this](QMenu& menu) { ListWindows(menu); };
    BindWindowCommands();
    Handle<WM_SETMESSAGESTRING>(this, [this](const WM_SETMESSAGESTRING& prompt) {
        ShowPrompt(prompt.command == WM_SETMESSAGESTRING::kIdle ? 0 : prompt.command);
    });
}

MdiFrame::~MdiFrame()
{
    // The derived part is gone by now, so a late highlight must not reach the pure virtual
    // ShowPrompt. The area is disconnected so that menus are not rebuilt while the children go.
    // They are deleted here because the base class would do it only after `commands_` and the
    // other members are destroyed.
    commands_.onHighlight = nullptr;
    area_->disconnect(this);
    DestroyChildren();
}

void MdiFrame::DestroyChildren()
{
    // Also those that are closed and only wait for the event loop to delete them.
    qDeleteAll(area_->viewport()->findChildren<QMdiSubWindow*>(Qt::FindDirectChildrenOnly));
}

void MdiFrame::BindWindowCommands()
{
    const auto bind = [this](FrameCommand command, std::function<void()> run) {
        Bind(this, command, {.run = std::move(run), .enabled = [this] { return ActiveChild() != nullptr; }});
    };
    // Uses ActiveChild without a null check and so relies on the `enabled` condition given in
    // `bind`.
    bind(FrameCommand::FileClose, [this] { ActiveChild()->close(); });
    bind(FrameCommand::WindowArrange, [this] { ArrangeIcons(); });
    bind(FrameCommand::WindowCascade, [this] { Cascade(); });
    bind(FrameCommand::WindowTileHorizontally, [this] { Tile(Qt::Horizontal); });
    bind(FrameCommand::WindowTileVertically, [this] { Tile(Qt::Vertical); });
    Bind(this, FrameCommand::AppExit, {[this] { close(); }});
}

void MdiFrame::SetDefaultMenu(const MenuItems* menu)
{
    defaultMenu_ = menu;
    ShowMenuOfActiveChild();
}

// The current child stays the same while a dialog or another program has the focus; Qt's active one does not.
MdiChild* MdiFrame::ActiveChild() const
{
    auto* child = dynamic_cast<MdiChild*>(area_->currentSubWindow());
    return child && !child->isHidden() ? child : nullptr;
}

std::vector<MdiChild*> MdiFrame::Children() const
{
    std::vector<MdiChild*> children;
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (auto* child = dynamic_cast<MdiChild*>(window); child && !child->isHidden())
            children.push_back(child);
    }
    return children;
}

void MdiFrame::ShowMenuOfActiveChild()
{
    const MdiChild* child = ActiveChild();
    const MenuItems* menu = child && child->Menu() ? child->Menu() : defaultMenu_;
    // Menus are compared by address. Two children that share one menu switch without a rebuild,
    // and a menu changed in place is not shown again by this call.
    if (std::exchange(shownMenu_, menu) == menu)
        return;
    // The command that brought this about may still be running inside one of the old menus.
    for (const QAction* title : menuBar()->actions()) {
        if (title->menu())
            title->menu()->deleteLater();
    }
    menuBar()->clear();
    if (menu)
        commands_.Fill(menuBar(), *menu);
}

void MdiFrame::ListWindows(QMenu& menu)
{
    menu.addSeparator();
    int number = 0;
    for (MdiChild* child : Children()) {
        // The title is filled in last, so that a %1 in it is not taken for a placeholder.
        const QString text = QString("&%1 %2").arg(++number).arg(EscapeMnemonics(child->windowTitle()));
        // With the child as context, the entry does nothing once the child has been deleted.
        QAction* entry = menu.addAction(text, child, [child] { child->ActivateFrame(); });
        entry->setCheckable(true);
        entry->setChecked(child == ActiveChild());
    }
}

// Qt's cascade alone would shrink each window to the least that it asks for.
void MdiFrame::Cascade()
{
    constexpr double kShareOfRoom = 0.75;
    area_->cascadeSubWindows();
    for (MdiChild* child : Children()) {
        // Minimised children keep their size; the others get three quarters of the viewport, such
        // as 750 by 600 in one of 1000 by 800.
        if (!child->isMinimized())
            child->resize(area_->viewport()->size() * kShareOfRoom);
    }
}

void MdiFrame::Tile(Qt::Orientation stripes)
{
    std::vector<MdiChild*> children = Children();
    std::erase_if(children, [](const MdiChild* child) { return child->isMinimized(); });
    const int count = static_cast<int>(children.size());
    const QSize room = area_->viewport()->size();
    // With no child to tile the loop does not run, so `count` is never zero in the divisions.
    // Multiplying before dividing keeps rounding from adding up: three stripes in a height of 200
    // start at 0, 66 and 133, each 66 high.
    for (int i = 0; i < count; ++i) {
        children[i]->showNormal();
        if (stripes == Qt::Horizontal)
            children[i]->setGeometry(0, room.height() * i / count, room.width(), room.height() / count);
        else
            children[i]->setGeometry(room.width() * i / count, 0, room.width() / count, room.height());
    }
}

void MdiFrame::ArrangeIcons()
{
    // The left edge of the next icon: two that are 160 wide stand at 0 and 160.
    int left = 0;
    for (MdiChild* child : Children()) {
        if (child->isMinimized()) {
            child->move(left, area_->viewport()->height() - child->height());
            left += child->width();
        }
    }
}

void MdiFrame::OnHelp()
{
    Send(this, WM_COMMANDHELP{});
}

void MdiFrame::OnContextHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

std::uint32_t MdiFrame::HelpContextAt(QPoint position) const
{
    const QWidget* hit = childAt(position);
    // Walks from the innermost widget to its parents until one answers with a context other than
    // 0. Each gets the point in its own coordinates. Where no child widget is hit, the frame
    // itself is asked first.
    for (const QWidget* window = hit ? hit : this; window; window = window->parentWidget()) {
        if (const auto context = Send(window, WM_HELPHITTEST{.point = window->mapFrom(this, position)}))
            return context;
    }
    return 0;
}

bool MdiFrame::event(QEvent* event)
{
    if (event->type() != QEvent::QueryWhatsThis && event->type() != QEvent::WhatsThis)
        return QMainWindow::event(event);
    // Both events are accepted, the query to say that there is help here. Only the click itself
    // ends the mode and looks up a context, and ShowHelp runs even when that is 0.
    if (event->type() == QEvent::WhatsThis) {
        QWhatsThis::leaveWhatsThisMode();
        ShowHelp(HelpContextAt(static_cast<QHelpEvent*>(event)->pos()));
    }
    event->accept();
    return true;
}

void MdiFrame::closeEvent(QCloseEvent* event)
{
    // Stops at the first refusal: if the second of three children refuses, the first is already
    // closed and the third is not asked. Without children the frame closes.
    event->setAccepted(std::ranges::all_of(Children(), [](MdiChild* child) { return child->close(); }));
}

} // namespace ui
