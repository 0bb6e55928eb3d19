#pragma once

#include "platform/ui/commands.h"
#include "platform/ui/status_bar.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui {

/// The commands that every MDI frame binds itself.
enum class FrameCommand {
    FileClose = 0xE102,
    WindowArrange = 0xE131,
    WindowCascade = 0xE132,
    WindowTileHorizontally = 0xE133,
    WindowTileVertically = 0xE134,
    AppExit = 0xE141,
};

class MdiFrame;

/// A window inside the frame, which owns it. Closing it deletes it.
class MdiChild : public QMdiSubWindow {
public:
    explicit MdiChild(MdiFrame& frame);

    MdiFrame& Frame() const { return frame_; }

    /// The view that is asked for commands before this window is.
    QWidget* ActiveView() const { return activeView_; }
    /// Also gives the view the focus.
    void SetActiveView(QWidget* view);

    /// The menu bar while this window is active; null leaves the frame's own. It must outlive the window.
    void SetMenu(const MenuItems* menu) { menu_ = menu; }
    const MenuItems* Menu() const { return menu_; }

    /// Shows the window, restored if it was minimised, and makes it the active one.
    virtual void ActivateFrame();

private:
    MdiFrame& frame_;
    QPointer<QWidget> activeView_;
    const MenuItems* menu_ = nullptr;
};

/// A program's main window: MDI children, the menu bar that follows the active one, prompts and help.
/// Commands go to the active view, the active child, the frame and then the application.
class MdiFrame : public QMainWindow {
public:
    /// `application` is the last object on the command route.
    explicit MdiFrame(QObject* application = nullptr);
    ~MdiFrame() override;

    ui::Commands& Commands() { return commands_; }
    ui::StatusBar& StatusBar() const { return *statusBar_; }
    QMdiArea& Area() const { return *area_; }

    /// The menu bar while no child brings its own. It must outlive the frame.
    void SetDefaultMenu(const MenuItems* menu);

    MdiChild* ActiveChild() const;
    /// In the order in which they were made.
    std::vector<MdiChild*> Children() const;

    /// The command of the highlighted menu item, or 0.
    int TrackedCommand() const { return trackedCommand_; }

    /// F1: sends the frame WM_COMMANDHELP.
    void OnHelp();
    /// Shift+F1: the next click asks the window under it for a context (WM_HELPHITTEST), which `ShowHelp` gets.
    void OnContextHelp();

protected:
    /// A menu item is highlighted; with 0, none is any more.
    virtual void ShowPrompt(int command) = 0;
    virtual void ShowHelp(std::uint32_t context) = 0;

    /// Deletes the children at once. A derived frame calls it first when they need it while they go.
    void DestroyChildren();

    bool event(QEvent* event) override;
    /// Closes the children first, and stays open when one of them refuses.
    void closeEvent(QCloseEvent* event) override;

private:
    void BindWindowCommands();
    void ShowMenuOfActiveChild();
    void ListWindows(QMenu& menu);
    void Cascade();
    void Tile(Qt::Orientation stripes);
    void ArrangeIcons();
    std::uint32_t HelpContextAt(QPoint position) const;

    QMdiArea* area_ = new QMdiArea;
    ui::StatusBar* statusBar_ = new ui::StatusBar;
    ui::Commands commands_;
    const MenuItems* defaultMenu_ = nullptr;
    const MenuItems* shownMenu_ = nullptr;
    int trackedCommand_ = 0;
};

} // namespace ui
