/*
 * Lists the records of one kind on one server and opens them in the record dialogs. A new server
 * or kind leads to Refill, which points the database at the server, rereads the records and the
 * right to write, and has UpdateControls derive the buttons and the notice from them. Open runs a
 * dialog and refills afterwards, so rows and listed_ stay in step. ShowDevices stands apart: it
 * drives the device manager over DDE and tries again on a timer while that program starts.
 */
#include "standins/programs/tarnwell/manager_window.h"

#include "platform/base/format.h"
#include "platform/base/unwritten.h"
#include "platform/desktop/dde.h"
#include "platform/desktop/launch.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "standins/twdb/twdb.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/util/module.h"
#include "twsnapin/util/product_ini.h"

#include <QHeaderView>

namespace manager {
namespace {

// Together these allow about ten seconds for the start: 50 waits of 200 ms.
constexpr base::Milliseconds kDeviceManagerPoll{200};
constexpr int kDeviceManagerAttempts = 50;

// What the device manager's DDE service is told.
constexpr std::uint16_t kListAllServers = 1;
constexpr std::uint16_t kWithPictures = 1;
constexpr std::uint16_t kOpenWindow = 1;

} // namespace

ManagerWindow::ManagerWindow()
{
    using namespace ui;
    setWindowTitle(kCaption);
    // The job status program finds this window by the caption stored here.
    twnet::NWSETTWFILEINI(base::Format("%s\\TARNWELL.INI", twnet::TWGETPRODUCTDIR()));
    twnet::NWSETTWINISTRING("Class", "main", kCaption);

    SetLayout(this, Column{Row{"&Server:", server_, Stretch{}, devices_},
                           Grow{Row{Column{"&Kind:", kinds_}, Grow{Column{"&Records:", records_}}}},
                           Row{notice_, Stretch{}, view_, edit_, new_}});
    resize(780, 460);
    server_->setMinimumContentsLength(14);
    kinds_->setFixedWidth(140);
    records_->setRootIsDecorated(false);
    records_->setUniformRowHeights(true);

    for (const std::string& server : twnet::NWEXPANDSERVERLOGGEDLIST().value_or(twnet::StringList())) {
        // Only servers that pass this test are offered. For the others it is remembered whether an
        // unwritable state was the cause, as the notice then differs when no server is left.
        if (twnet::NWISTWSERVER(server))
            server_->addItem(base::ToQString(server));
        else
            stateUnwritable_ = stateUnwritable_ || twnet::IsEngineStateUnwritable(server);
    }
    for (const RecordKind& kind : RecordKinds())
        kinds_->addItem(kind.name);
    // Chosen before the signals are connected, so that it does not fill the list; the constructor
    // does that once, at its end.
    kinds_->setCurrentRow(0);

    OnChoice(server_, [this] { Refill(); });
    connect(kinds_, &QListWidget::currentRowChanged, this, &ManagerWindow::Refill);
    connect(records_, &QTreeWidget::currentItemChanged, this, &ManagerWindow::UpdateControls);
    // Queued because Open ends in Refill, which deletes the very item whose activation is being
    // signalled.
    connect(
        records_, &QTreeWidget::itemActivated, this, [this] { Open(writable_ ? Mode::Edit : Mode::View); },
        Qt::QueuedConnection);
    OnClick(view_, [this] { Open(Mode::View); });
    OnClick(edit_, [this] { Open(Mode::Edit); });
    OnClick(new_, [this] { Open(Mode::New); });
    OnClick(devices_, [this] { ShowDevices(0); });
    Refill();
}

const RecordKind& ManagerWindow::Kind() const
{
    // The row is -1 while nothing is selected, which then counts as the first kind.
    return RecordKinds().at(std::max(kinds_->currentRow(), 0));
}

std::string ManagerWindow::Server() const
{
    return base::ToBytes(server_->currentText());
}

void ManagerWindow::Refill()
{
    // Must come first: the kind's functions below take no server and work on the one set here.
    twdb::TWSETDBSERVER(Server());
    records_->clear();
    // Empty optional when the records cannot be read, empty vector when there are none;
    // UpdateControls tells the two apart.
    listed_ = Kind().list();
    writable_ = !Kind().writeRefused();
    records_->setColumnCount(static_cast<int>(Kind().columns.size()));
    records_->setHeaderLabels(Kind().columns);
    for (const ListedRecord& record : listed_.value_or(std::vector<ListedRecord>()))
        records_->addTopLevelItem(new QTreeWidgetItem(record.cells));
    for (int column = 0; column < records_->columnCount(); ++column) {
        records_->resizeColumnToContents(column);
        records_->setColumnWidth(column, records_->columnWidth(column) + 16);
    }
    // Null for an empty list, which leaves no current item and so disables View and Edit.
    records_->setCurrentItem(records_->topLevelItem(0));
    // Needed even so, because an empty list that stays empty changes no current item and sends no
    // signal.
    UpdateControls();
}

void ManagerWindow::UpdateControls()
{
    view_->setEnabled(records_->currentItem());
    edit_->setEnabled(records_->currentItem() && writable_);
    // New needs a readable list, a kind with a blank record to start from, and the right to write.
    new_->setEnabled(listed_ && !Kind().blank.empty() && writable_);
    // Disabled while a retry is pending, so that a second click cannot start another chain of
    // attempts.
    devices_->setEnabled(!Server().empty() && !retry_.IsActive());
    // The first case that fits wins: no server, then readable records, then a refusal. Not every
    // kind need have a refused function, so it is tested before it is called.
    notice_->setText(Server().empty() && stateUnwritable_ ? base::UnwrittenFilesText()
                     : Server().empty()                   ? "You are not logged in to any Tarnwell server."
                     : listed_ ? (writable_ ? "" : "You may read these records on this server, but not change them.")
                     : Kind().refused && Kind().refused()
                         ? "You have no right to read these records on this server. Ask a supervisor for it."
                         : "These records cannot be read on this server.");
}

void ManagerWindow::Open(Mode mode)
{
    // Taken before the dialog, since Refill rebuilds the rows. It is -1 without a current item,
    // which only New accepts.
    const int row = records_->currentIndex().row();
    if (mode != Mode::New && row < 0)
        return;
    RunRecordDialog(this, Kind(), mode, mode == Mode::New ? Kind().blank : listed_->at(row).bytes, Server());
    Refill();
    // Keeps the operator's place. If row 4 was the last of five and one record is gone, the clamp
    // gives row 3; in an empty list it gives 0, for which there is no item.
    records_->setCurrentItem(
        records_->topLevelItem(std::clamp(row, 0, std::max(records_->topLevelItemCount() - 1, 0))));
}

void ManagerWindow::ShowDevices(int attempt)
{
    bool going = false;
    if (auto service = desktop::DdeConversation::Connect("UNITDESK", "Tape Server")) {
        // Each step runs only if the one before succeeded, so Execute needs all the values
        // accepted. A failure here is reported at once and not retried.
        going = service->PokeText("Application", kCaption) && service->PokeWord("Client Window", published_.Token()) &&
                service->PokeText("Default Server", Server()) && service->PokeWord("Access Type", kListAllServers) &&
                service->PokeWord("View Type", kWithPictures) && service->PokeWord("Execute Type", kOpenWindow) &&
                service->Execute();
    } else if (attempt == 0 ? desktop::WinExec("UNITDESK.EXE -spawn") >= desktop::kFirstSuccess
                            : attempt < kDeviceManagerAttempts) {
        // Attempt 0 gets here if the program could be launched, and attempts 1 to 49 simply wait
        // again. Attempt 50 gives up.
        retry_.StartOnce(kDeviceManagerPoll, [this, attempt] { ShowDevices(attempt + 1); });
        going = true;
    }
    // Comes after the timer is started, so that the Devices button reflects the pending retry.
    UpdateControls();
    if (!going)
        ui::MessageBox(this, "The device manager could not be started.", ui::Box::Exclamation);
}

} // namespace manager
