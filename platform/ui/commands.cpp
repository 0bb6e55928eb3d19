/*
 * Connects menus and shortcuts to handlers that are bound to objects. Commands keeps one action
 * per command and looks its handler up anew each time, along the objects its route returns. Fill
 * builds menus from these actions, a triggered action goes to Run, and Update copies the handlers'
 * state into the actions. Watch ties a menu to Update, to highlighting and to the help events.
 */
#include "platform/ui/commands.h"

#include "platform/ui/attachment.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWhatsThis>

namespace ui {
namespace {

using CommandTable = Attachment<std::unordered_map<int, CommandHandler>>;

// A handler without an `enabled` function is enabled; a command without a handler is not.
bool Enables(const CommandHandler* handler)
{
    return handler && (!handler->enabled || handler->enabled());
}

} // namespace

void Bind(QObject* target, Id command, CommandHandler handler)
{
    // Binding a command again on the same object replaces its handler. The table is destroyed with
    // the object.
    CommandTable::Of(target).data[command] = std::move(handler);
}

Commands::Commands(QWidget* owner, Route route) : owner_(owner), route_(std::move(route))
{
    // The signal comes each time the event loop is about to wait, so no one has to report a change
    // of state, but the handlers' state functions run very often. The dispatcher exists only once
    // the application does, so that must be made first.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Commands::Update);
}

const CommandHandler* Commands::Find(int command) const
{
    // The first object with a handler wins, even if that handler is disabled. The pointer returned
    // lies inside that object's table and must not outlive it.
    for (const QObject* target : route_()) {
        if (const CommandTable* table = CommandTable::Find(target)) {
            if (const auto handler = table->data.find(command); handler != table->data.end())
                return &handler->second;
        }
    }
    return nullptr;
}

QAction* Commands::Action(Id command)
{
    // A reference into the map, so the new action is stored by the assignment below. Menus and
    // shortcuts share it, and one Update reaches them all.
    QAction*& action = actions_[command];
    if (!action) {
        action = new QAction(this);
        action->setData(int{command});
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    }
    return action;
}

bool Commands::IsEnabled(Id command) const
{
    return Enables(Find(command));
}

bool Commands::IsChecked(Id command) const
{
    const CommandHandler* handler = Find(command);
    return handler && handler->checked && handler->checked();
}

bool Commands::Run(Id command)
{
    const CommandHandler* handler = Find(command);
    // Asked again, because the action's state is only as fresh as the last Update.
    if (!Enables(handler))
        return false;
    // A copy, since the command may destroy the object that bound it.
    if (const auto run = handler->run)
        run();
    return true;
}

void Commands::Update()
{
    for (const auto& [command, action] : actions_) {
        const CommandHandler* handler = Find(command);
        // A command without a handler stays visible, but greyed.
        action->setVisible(!handler || !handler->visible || handler->visible());
        action->setEnabled(Enables(handler));
        action->setCheckable(handler && handler->checked);
        // Checkable implies that there is a handler with a `checked` function, so the call below
        // needs no test.
        if (action->isCheckable())
            action->setChecked(handler->checked());
        if (handler && handler->text)
            action->setText(handler->text());
    }
}

void Commands::Fill(QWidget* menu, const MenuItems& items)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            // The action is shared, so the last text set shows wherever the command appears.
            Action(item.command)->setText(item.text);
            menu->addAction(Action(item.command));
            break;
        case MenuItem::Kind::Popup: {
            auto* popup = new QMenu(item.text, menu);
            Watch(popup);
            Fill(popup, item.items);
            menu->addAction(popup->menuAction());
            break;
        }
        case MenuItem::Kind::Separator: menu->addAction(QString())->setSeparator(true); break;
        // Adding the action to the owner makes its shortcut work without a menu entry.
        case MenuItem::Kind::Accelerator: owner_->addAction(Action(item.command)); break;
        case MenuItem::Kind::WindowList: AddWindowList(qobject_cast<QMenu*>(menu)); break;
        }
        if (!item.shortcut.isEmpty())
            Action(item.command)->setShortcut(QKeySequence(item.shortcut));
    }
}

void Commands::AddWindowList(QMenu* menu)
{
    // `fixed` is the number of entries made so far: with 5, the entries 0 to 4 stay, and those
    // after them are deleted and built again at each opening. The list must therefore come last in
    // its menu.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, fixed = menu->actions().size()] {
        qDeleteAll(menu->actions().sliced(fixed));
        if (onWindowList)
            onWindowList(*menu);
    });
}

void Commands::TrackPopup(const MenuItems& items, QPoint position, Qt::Alignment alignment)
{
    // A command run from the menu may destroy the owner and the menu with it; the pointer is then
    // null and the delete does nothing.
    const QPointer menu = new QMenu(owner_);
    Watch(menu);
    Fill(menu, items);
    if (alignment.testFlag(Qt::AlignHCenter))
        position.rx() -= menu->sizeHint().width() / 2;
    menu->exec(position);
    delete menu;
}

void Commands::Watch(QMenu* menu)
{
    const auto highlight = [this](int command) {
        if (onHighlight)
            onHighlight(command);
    };
    connect(menu, &QMenu::aboutToShow, this, &Commands::Update);
    // Entries without a command, such as popups, carry no data and give 0, the same as a menu that
    // closes.
    connect(menu, &QMenu::hovered, this, [=](QAction* action) { highlight(action->data().toInt()); });
    connect(menu, &QMenu::aboutToHide, this, [=] { highlight(0); });
    menu->installEventFilter(this);
}

bool Commands::eventFilter(QObject*, QEvent* event)
{
    const bool helpKey = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
    const bool helpClick = event->type() == QEvent::MouseButtonPress && QWhatsThis::inWhatsThisMode();
    if (!onMenuHelp || !(helpKey || helpClick))
        return false;
    QWhatsThis::leaveWhatsThisMode();
    // Called while the menu is still open, since closing it would first report a highlight of 0.
    onMenuHelp();
    // Closes nested menus one by one, until no popup is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return true;
}

} // namespace ui
