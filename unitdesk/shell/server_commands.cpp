// The commands of a server window. Their enable rules run again when a command is chosen, so the operator's rights
// hold however it is reached.

#include "unitdesk/shell/server_window.h"

#include "platform/base/format.h"
#include "platform/desktop/windows.h"
#include "platform/ui/controls.h"
#include "unitdesk/devices/operation_dialogs.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/shell/command_help.h"
#include "unitdesk/shell/main_frame.h"
#include "unitdesk/shell/support/help.h"
#include "unitdesk/shell/views/browser.h"

namespace unitdesk {
namespace {

/// A command that the kind of the selected node decides on and carries out.
struct DeviceCommand {
    Command command;
    // Empty when the command needs no right; the check is then skipped.
    std::optional<Right> right;
    bool (CDeviceKind::*isEnabled)(const CDeviceNode*) const;
    void (CDeviceKind::*launch)(CDeviceNode*);
};

/// Import is absent, since it needs no selection.
constexpr DeviceCommand kDeviceCommands[] = {
    {Command::Format, Right::Format, &CDeviceKind::IsEnabled40002, &CDeviceKind::Launch40002},
    {Command::Erase, Right::Erase, &CDeviceKind::IsEnabled40003, &CDeviceKind::Launch40003},
    {Command::Assign, Right::Assign, &CDeviceKind::IsEnabled40956, &CDeviceKind::Launch40956},
    {Command::Copy, Right::Copy, &CDeviceKind::IsEnabled40004, &CDeviceKind::Launch40004},
    {Command::Compare, Right::Compare, &CDeviceKind::IsEnabled40005, &CDeviceKind::Launch40005},
    {Command::Retension, Right::Retension, &CDeviceKind::IsEnabled40006, &CDeviceKind::Launch40006},
    {Command::Load, Right::Load, &CDeviceKind::IsEnabled40007, &CDeviceKind::Launch40007},
    {Command::Eject, Right::Eject, &CDeviceKind::IsEnabled40008, &CDeviceKind::Launch40008},
    {Command::Export, Right::Export, &CDeviceKind::IsEnabled40010, &CDeviceKind::Launch40010},
    {Command::Mount, Right::Mount, &CDeviceKind::IsEnabled40011, &CDeviceKind::Launch40011},
    {Command::Dismount, Right::Dismount, &CDeviceKind::IsEnabled40012, &CDeviceKind::Launch40012},
    {Command::Compression, Right::Compression, &CDeviceKind::IsEnabled40013, &CDeviceKind::Launch40013},
    {Command::Clean, Right::Clean, &CDeviceKind::IsEnabled40014, &CDeviceKind::Launch40014},
    {Command::Information, std::nullopt, &CDeviceKind::IsInfoEnabled, &CDeviceKind::LaunchInfo},
};

// Indexed by filter number, so the order counts, and there must be as many commands as the list
// can hold: a missing one would silently become a zero command.
constexpr Command kRecentFilters[CRecentFilterList::kCapacity] = {Command::RecentFilter1, Command::RecentFilter2,
                                                                  Command::RecentFilter3, Command::RecentFilter4};

constexpr int kLongestReturnText = 127;

bool MayUse(const CTSDoc& document, Right right)
{
    return !document.ServerName().empty() && document.HasRight(right);
}

bool HasDevices(const CTSDoc& document)
{
    return !document.Nodes(kChangerKind).empty() || !document.Nodes(kDriveKind).empty();
}

// Escaping keeps an ampersand in the name from marking a mnemonic. The cut applies to the finished
// text, so with a long name whatever follows it in the sentence is lost first.
QString ReturnText(const std::string& application)
{
    const QString name =
        application.empty() ? LoadResString(Text::UnnamedCaller) : ui::EscapeMnemonics(base::ToQString(application));
    return base::FormatText(LoadResString(Text::ReturnToCallerItem), name).left(kLongestReturnText);
}

// `HandleHelpAndPrompts` loads a string under the command's own number only when this is true.
// Both ranges rest on the order of the `Command` enumerators: one added between `Format` and
// `DeviceBar` is included by itself and needs a prompt string.
bool HasOwnPrompt(Command command)
{
    using enum Command;
    const auto isOneOf = [command](const auto&... commands) { return ((command == commands) || ...); };
    return (command >= Format && command <= DeviceBar) || (command >= RecentFilter1 && command <= RecentFilter4) ||
           isOneOf(SmallButtons, BigButtons, MediaByName, MediaBySerial, DevicePanes, StatusView);
}

} // namespace

// Null while the panes are hidden, even if the document still holds a selection, so commands that
// depend on a node are off then.
CDeviceNode* CTSMDIChildWnd::SelectedNode() const
{
    return PanesShown() ? document_.Selection() : nullptr;
}

void CTSMDIChildWnd::BindDeviceCommands()
{
    for (const DeviceCommand& entry : kDeviceCommands) {
        // `entry` can be captured by reference because the table is a namespace constant and
        // outlives the window.
        const auto enabled = [this, &entry] {
            const CDeviceNode* node = SelectedNode();
            return node && (!entry.right || document_.HasRight(*entry.right)) && (node->Kind().*entry.isEnabled)(node);
        };
        // Uses the selection untested: the enable rule runs again before the command and has found
        // a node. The selection is read now, not when the command was bound.
        const auto launch = [this, &entry] { (SelectedNode()->Kind().*entry.launch)(SelectedNode()); };
        ui::Bind(this, entry.command, {launch, enabled});
    }

    // Without a node, rows in the browser are enough. `PanesShown` is asked separately, because
    // `SelectedNode` is also null while the panes are hidden and the rule would otherwise fall
    // through to the rows.
    const auto canImport = [this] {
        const CDeviceNode* node = SelectedNode();
        return PanesShown() && MayUse(document_, Right::Import) &&
               (node ? node->Kind().IsEnabled40009(node) : browser_->HasRows());
    };
    const auto launchImport = [this] {
        if (CDeviceNode* node = SelectedNode())
            node->Kind().Launch40009(node);
        else
            OpenChangerSlotDialog(document_);
    };
    ui::Bind(this, Command::Import, {launchImport, canImport});

    ui::Bind(this, Command::Configure,
             {.run = [this] { OpenChangerConfiguration(document_); },
              .enabled = [this] { return MayUse(document_, Right::Configure) && HasDevices(document_); }});
}

void CTSMDIChildWnd::BindFilterCommands()
{
    const auto panesShown = [this] { return PanesShown(); };
    const auto edit = [this] {
        browser_->EditFilter();
        UpdateFilterButton();
    };
    ui::Bind(this, Command::Filter, {edit, panesShown});

    for (int index = 0; index < CRecentFilterList::kCapacity; ++index) {
        // Read anew on each call, so the menu follows the filters as they change. A slot without
        // text is invisible; one with text is shown but disabled while the panes are hidden.
        const auto text = [this, index] { return browser_->GetRecentFilterText(index); };
        const auto exists = [text] { return !text().isEmpty(); };
        const auto apply = [this, index] {
            browser_->SelectRecentFilter(index);
            UpdateFilterButton();
        };
        const auto enabled = [this, exists] { return PanesShown() && exists(); };
        ui::Bind(this, kRecentFilters[index], {.run = apply, .enabled = enabled, .visible = exists, .text = text});
    }

    for (const bool bySerial : {false, true}) {
        // The two act as a pair: with serial names on, `MediaBySerial` is checked and
        // `MediaByName` is not.
        ui::Bind(this, bySerial ? Command::MediaBySerial : Command::MediaByName,
                 {.run = [this, bySerial] { browser_->SetAlternativeNames(bySerial); },
                  .enabled = panesShown,
                  .checked = [this, bySerial] { return browser_->AlternativeNames() == bySerial; }});
    }
}

void CTSMDIChildWnd::UpdateFilterButton()
{
    serverBar_->SetFilterButtonImage(!browser_->IsDefaultFilter());
}

void CTSMDIChildWnd::BindWindowCommands()
{
    // `isHidden` rather than `isVisible`: in Qt the latter is also false while the window around
    // the bar is not shown, and the check mark would be lost.
    ui::Bind(this, Command::DeviceBar,
             {.run = [this] { deviceBar_->setVisible(deviceBar_->isHidden()); },
              .checked = [this] { return !deviceBar_->isHidden(); }});
    for (const BarSize size : {BarSize::Small, BarSize::Big}) {
        // Both bars change together, since the check mark asks only the server bar.
        const auto resize = [this, size] {
            serverBar_->SetBarSize(size);
            deviceBar_->SetBarSize(size);
        };
        ui::Bind(this, size == BarSize::Small ? Command::SmallButtons : Command::BigButtons,
                 {.run = resize, .checked = [this, size] { return serverBar_->GetBarSize() == size; }});
    }

    ui::Bind(this, Command::DevicePanes, {.run = [this] { ShowPanes(); }, .checked = [this] { return PanesShown(); }});
    ui::Bind(this, Command::StatusView,
             {.run = [this] { ShowStatusView(); }, .checked = [this] { return StatusViewShown(); }});
    ui::Bind(this, Command::ServerBox, {[this] { serverBar_->setFocus(); }});

    // The token is looked up on each call, and the caller's window may have closed since, so its
    // existence is tested each time the rule runs. Zero stands for no caller.
    const auto caller = [this] { return static_cast<desktop::WindowToken>(parameters_.clientWindow); };
    ui::Bind(this, Command::ReturnToCaller,
             {.run = [caller] { desktop::BringWindowToTop(caller()); },
              .enabled = [caller] { return caller() != 0 && desktop::IsWindow(caller()); },
              .text = [this] { return ReturnText(parameters_.applicationName); }});
}

void CTSMDIChildWnd::HandleHelpAndPrompts()
{
    ui::Handle<ui::WM_HELPHITTEST>(this, [](const auto&) { return kWindowHelpContext; });
    // The request is cut to 16 bits before the lookup. Zero means that no help belongs to it; the
    // answer is then false and no help opens.
    ui::Handle<ui::WM_COMMANDHELP>(this, [](const ui::WM_COMMANDHELP& request) {
        const std::uint32_t context = HelpContextOf(static_cast<std::uint16_t>(request.context));
        if (context != 0)
            WinHelp(context);
        return context != 0;
    });
    // False leaves the prompt unanswered, for commands without a text of their own and when there
    // is no status bar to write to.
    ui::Handle<WM_SHOWMENUPROMPT>(this, [](const WM_SHOWMENUPROMPT& prompt) {
        const auto command = static_cast<Command>(prompt.command);
        if (!prompt.statusBar || !HasOwnPrompt(command))
            return false;
        prompt.statusBar->SetPaneText(prompt.pane, LoadResString(command));
        return true;
    });
}

} // namespace unitdesk
