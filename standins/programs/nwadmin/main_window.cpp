/*
 * Ties the menu commands to the selected object of the tree and to the callbacks that the snap-in
 * has registered. The constructor builds the menus, binds the commands and makes the first
 * Refresh, which shows the login name and rereads the tree. Create and a successful Delete end in
 * Refresh too. What depends on an object's class goes through that class's procedure, with a
 * message that says what is wanted. The snap-in must be loaded before the tree and the menus are
 * made, as both use its registry.
 */
#include "standins/programs/nwadmin/main_window.h"

#include "platform/desktop/help.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "standins/programs/nwadmin/directory.h"
#include "standins/programs/nwadmin/object_dialogs.h"
#include "standins/programs/nwadmin/texts.h"

#include <QMenuBar>
#include <QStatusBar>

namespace nwadmin {
namespace {

using nwares::Command;

constexpr QSize kWindowSize(620, 520);
/// A registered item's command is its menu id above this.
constexpr int kSnapInCommands = 1000;

// The callback answers through a variable that starts as enabled. An item without a callback is
// therefore enabled, as is one whose callback leaves the value alone; any other value disables it.
bool IsEnabled(nwa::MenuValidProc* valid)
{
    std::uint16_t state = nwa::kMenuEnabled;
    if (valid)
        valid(&state);
    return state == nwa::kMenuEnabled;
}

} // namespace

MainWindow::MainWindow()
{
    ui::SetMainWindow(this);
    setWindowTitle(ui::ApplicationTitle());
    setWindowIcon(IconOf(Icon::Root));
    setCentralWidget(tree_);
    user_->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(user_);
    resize(kWindowSize);

    // The order of these three calls is the order on the menu bar: Object, Tools, Help.
    commands_.Fill(menuBar(), *nwares::Resources().Menu(nwares::Menu::Object));
    AddRegisteredMenus(menuBar()->addMenu("&Tools"), nwa::kTopLevel);
    commands_.Fill(menuBar(), *nwares::Resources().Menu(nwares::Menu::Help));
    BindCommands();
    // Queued, so that the modal details sheet opens from the event loop and not inside the tree's
    // own handling of the click or key.
    connect(
        tree_, &QTreeWidget::itemActivated, this, [this] { commands_.Run(Command::Details); }, Qt::QueuedConnection);
    Refresh({});
}

void MainWindow::BindCommands()
{
    const auto bind = [this](Command command, std::function<void()> run, std::function<bool()> enabled = {}) {
        ui::Bind(this, command, {.run = std::move(run), .enabled = std::move(enabled)});
        commands_.Action(command)->setStatusTip(nwares::Resources().Text(command));
    };
    const auto hasClasses = [this] { return !snapIn_.Registered().classes.empty(); };
    const auto isSnapInObject = [this] { return SelectedClass() != nullptr; };
    bind(
        Command::Create, [this] { Create(); }, hasClasses);
    // The dereference relies on isSnapInObject, which holds only while SelectedClass is not null.
    bind(
        Command::Details, [this] { ShowDetails(*SelectedClass(), tree_->Selected().name); }, isSnapInObject);
    bind(
        Command::Delete, [this] { Delete(); }, isSnapInObject);
    bind(Command::Refresh, [this] { Refresh(tree_->Selected().name); });
    bind(Command::Exit, [this] { close(); });
    bind(Command::Help, [this] { ShowHelp(); });
}

// The registry keeps its menus as a flat list linked by parent ids. Each call adds the entries of
// one parent in their registered order, and a popup recurses with its own id.
void MainWindow::AddRegisteredMenus(QMenu* menu, nwa::MenuId parent)
{
    for (const nwa::RegisteredMenu& entry : snapIn_.Registered().menus) {
        if (entry.parent != parent)
            continue;
        QAction* action = nullptr;
        if (entry.kind == nwa::MenuKind::Separator) {
            menu->addSeparator();
            continue;
        }
        if (entry.kind == nwa::MenuKind::Popup) {
            auto* popup = new QMenu(menu);
            AddRegisteredMenus(popup, entry.id);
            action = popup->menuAction();
            // A popup for which nothing was registered stays visible but cannot be opened.
            action->setEnabled(!popup->isEmpty());
        } else {
            // Menu id 12, for instance, is bound and looked up as command 1012.
            const int command = kSnapInCommands + entry.id;
            ui::Bind(this, command, {.run = entry.action, .enabled = std::bind_front(IsEnabled, entry.valid)});
            action = commands_.Action(command);
        }
        // The registered text is shown literally: an ampersand in it would otherwise mark an
        // access key.
        action->setText(ui::EscapeMnemonics(base::ToQString(entry.text)));
        action->setStatusTip(base::ToQString(entry.hint));
        menu->addAction(action);
    }
}

const nwa::RegisteredClass* MainWindow::SelectedClass()
{
    return snapIn_.Registered().Find(tree_->Selected().baseClass);
}

void MainWindow::Refresh(const std::string& selection)
{
    const auto directory = OpenDirectory();
    // A failed open and a failed query both give an empty name, which is shown as not logged in,
    // like the public identity.
    const std::string user = directory ? directory->WhoAmI().ValueOr("") : "";
    user_->setText(user.empty() || user == nw::ds::kPublic ? Say(Text::NotLoggedIn) : Say(Text::LoggedInAs, user));
    if (const nw::Code code = tree_->Reload(selection); code.Failed())
        ui::MessageBox(this, Say(Text::NoDirectory, code.Signed()), ui::Box::Exclamation);
}

void MainWindow::Create()
{
    const nw::ds::Entry selected = tree_->Selected();
    // With the leaf FS1.Sales.Demo selected, the new object goes into Sales.Demo; with Sales.Demo
    // itself selected, it goes there as well.
    const std::string container = selected.isContainer ? selected.name : ContainerName(selected.name);
    const nwa::RegisteredClass* type = ChooseClass(snapIn_.Registered(), container);
    if (!type)
        return;

    // Held for the whole loop, so that the logins outlast every creation and the details shown
    // after it.
    const ServerLogins logins(container);
    // Starting from kCreateAnother makes the first pass certain; the loop then goes on for as long
    // as the procedure returns that value.
    for (std::int32_t result = nwa::kCreateAnother; result == nwa::kCreateAnother;) {
        // A fresh, zeroed buffer for each pass, so that no earlier name is left in it. The
        // procedure writes only the object's own name: FS2 in Sales.Demo becomes FS2.Sales.Demo.
        std::array<char, nwa::kNameSize> name{};
        result = type->procedure(container.c_str(), nwa::ObjectMessage::Create, name.data(), nullptr);
        const std::string fullName = base::Format("%s.%s", name.data(), container);
        // A creation that fails late leaves its object too.
        Refresh(result == nwa::kNotCreated ? tree_->Selected().name : fullName);
        if (result == nwa::kShowDetails)
            ShowDetails(*type, fullName);
    }
}

void MainWindow::Delete()
{
    using ui::Box;
    const std::string name = tree_->Selected().name;
    if (ui::MessageBox(this, Say(Text::ConfirmDelete, name), Box::YesNo | Box::Question | Box::DefaultSecond) !=
        ui::Answer::Yes)
        return;
    const auto directory = OpenDirectory();
    const nw::Code code = directory ? directory->RemoveObject(name) : directory.Error();
    // The deleted object can no longer be selected, so its container is: Sales.Demo after
    // FS1.Sales.Demo. After a failure the tree is left as it was.
    if (code.Ok())
        return Refresh(ContainerName(name));
    ui::MessageBox(this, Say(code == nw::kNoAccess ? Text::NoRightToDelete : Text::DeleteFailed, name, code.Signed()),
                   Box::Stop);
}

void MainWindow::ShowHelp()
{
    desktop::HelpRequest request{.file = snapIn_.HelpFile()};
    // For this message the procedure's return value is the number of the help topic. Without a
    // registered class the request names the help file alone.
    if (const nwa::RegisteredClass* type = SelectedClass()) {
        request.command = desktop::HelpCommand::Context;
        request.context =
            static_cast<std::uint32_t>(type->procedure(nullptr, nwa::ObjectMessage::HelpContext, nullptr, nullptr));
    }
    desktop::WinHelp(request);
}

} // namespace nwadmin
