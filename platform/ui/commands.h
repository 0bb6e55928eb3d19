#pragma once

// Commands by id. Any object can bind a command; the first object on the route that binds it gets it.
//
//     ui::Bind(this, Command::DeviceBar, {.run = [this] { ToggleBar(); }, .checked = [this] { return BarShown(); }});

#include "platform/ui/menu.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <map>

namespace ui {

/// What a command does, and the rules that derive its look. A missing rule leaves that part as the menu has it.
struct CommandHandler {
    std::function<void()> run;
    std::function<bool()> enabled;
    std::function<bool()> checked;
    std::function<bool()> visible;
    std::function<QString()> text;
};

void Bind(QObject* target, Id command, CommandHandler handler);

/// The one registry of a frame's commands: one QAction an id, which follows its handler's rules whenever a menu
/// opens or the program falls idle. A command that nobody on the route binds is disabled.
class Commands final : public QObject {
public:
    /// The objects that are asked, in order; null entries are skipped.
    using Route = std::function<std::vector<QObject*>()>;

    /// Shortcuts work wherever `owner`'s window is active.
    Commands(QWidget* owner, Route route);

    QAction* Action(Id command);
    bool IsEnabled(Id command) const;
    bool IsChecked(Id command) const;
    /// Runs the command if its enable rule holds at this moment.
    bool Run(Id command);
    void Update();

    /// Adds the items to a QMenuBar or a QMenu.
    void Fill(QWidget* menu, const MenuItems& items);
    /// Runs a context menu at a point of the screen: its top-left corner, or with `Qt::AlignHCenter` its top's middle.
    void TrackPopup(const MenuItems& items, QPoint position, Qt::Alignment alignment = Qt::AlignLeft);

    /// Told the command of the menu item under the highlight, and 0 when there is none any more.
    std::function<void(int command)> onHighlight;
    /// Told that the operator asks for help on the highlighted item.
    std::function<void()> onMenuHelp;
    /// Asked to add the open windows to a popup that is about to open.
    std::function<void(QMenu&)> onWindowList;

private:
    bool eventFilter(QObject* menu, QEvent* event) override;
    const CommandHandler* Find(int command) const;
    void Watch(QMenu* menu);
    void AddWindowList(QMenu* menu);

    QWidget* owner_;
    Route route_;
    std::map<int, QAction*> actions_;
};

} // namespace ui
