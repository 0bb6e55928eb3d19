/*
 * Shows one database record in a dialog of TWDLGS3.DLL and stores it when the dialog reports it as
 * saved. RunRecordDialog keeps a copy of the bytes as they were opened, and Call picks the
 * function's signature by the kind's number and lets it edit the record in place. The kind's store
 * function then gets both versions, and its result is looked up in kComplaints for a message to
 * the operator.
 */
#include "standins/programs/tarnwell/record_dialogs.h"

#include "common/records/object_record.h"
#include "common/records/session_selection.h"
#include "platform/base/format.h"
#include "platform/base/library.h"
#include "platform/ui/message_box.h"
#include "standins/twdb/stored_logins.h"
#include "standins/twdb/twdb.h"
#include "twdlgs3/twdlgs3.h"

namespace manager {
namespace {

using records::SessionSelection;

/// What the operator reads when a saved record was not stored.
struct Complaint {
    Stored stored;
    const char* text;
    ui::Box icon;
};

// A result that has no row here is shown no message, so a new kind of failure needs its own row.
constexpr Complaint kComplaints[] = {
    {Stored::NotWritten,
     "The record could not be stored, because the database files could not be written, for example because the disk "
     "is full. Make room there and try again.",
     ui::Box::Stop},
    {Stored::Refused, "The record could not be stored. Check your rights to the database.", ui::Box::Stop},
    {Stored::Changed,
     "Another program has changed this record since you opened it, so your changes were not stored. Open the record "
     "again to see it as it is now.",
     ui::Box::Exclamation},
    {Stored::RecordGone,
     "Another program has deleted this record since you opened it, so your changes were not stored.",
     ui::Box::Exclamation},
    {Stored::FileGone, "The record could not be stored, because the file that holds these records is no longer there.",
     ui::Box::Stop},
    {Stored::Failed, "The record could not be stored, because the database refused it.", ui::Box::Stop},
};

/// The operator, as an object of the database.
records::ObjectId Owner(const std::string& server)
{
    // The id is 0 when the file of objects cannot be opened.
    const auto objects =
        recapi::RECOPEN(twdb::TWGETDBDIRECTORY().append(records::ObjectRecord::kFileName), recapi::OpenMode::Update);
    return objects ? twdb::TWDBGETOBJECTID(*objects, twdb::OwnerNameOn(server)) : 0;
}

// The exports are found by name alone, so nothing checks the signature given to Resolve. Each case
// must match the function that kind.dialog names, or the call passes the wrong arguments. The kind
// must also be known to exist in the library, as the pointer is not tested here.
std::uint16_t Call(const base::Library& library, QWidget* parent, const RecordKind& kind, std::uint16_t mode,
                   void* record, const std::string& server)
{
    switch (kind.number) {
    case DBM_JOB:
    case DBM_TAPE: {
        base::Bytes selection(SessionSelection::kSize);
        // Only the first call asks for a reload. When the operator acts on a session, its name is
        // shown and the dialog opens again on the same record and selection buffers, so it
        // continues from what they hold. Any other result ends the loop.
        for (bool reload = true;; reload = false) {
            const auto result = library.Resolve<decltype(DBMJOBDLG)>(kind.dialog)(parent, mode, kind.number, record, 0,
                                                                                  reload, selection.data());
            if (result != DBM_ACT_ON_SESSION)
                return result;
            ui::MessageBox(parent, base::FormatText("You chose %s.", SessionSelection::Decode(selection)->name),
                           ui::Box::Information);
        }
    }
    case DBM_CONFIGURATION:
        return library.Resolve<decltype(DBMCONFIGDLG)>(kind.dialog)(parent, mode, kind.number, record, 0,
                                                                    server.c_str());
    case DBM_PASSWORD:
        // The owner is looked up only for a new password record; for an existing one 0 is passed.
        return library.Resolve<decltype(DBMPASSWDDLG)>(kind.dialog)(
            parent, mode, kind.number, record, 0, 0, mode == DBM_NEW ? Owner(server) : 0, server.c_str());
    default: return library.Resolve<decltype(DBMNODEDLG)>(kind.dialog)(parent, mode, kind.number, record, 0);
    }
}

} // namespace

// The record is taken by value, so the dialog's edits do not touch the caller's list.
void RunRecordDialog(QWidget* parent, const RecordKind& kind, Mode mode, base::Bytes record, const std::string& server)
{
    const auto library = base::Library::Load("TWDLGS3.DLL");
    // Resolving the name here, without a type, is what lets Call use the pointer unchecked.
    if (!library || !library->Resolve<void>(kind.dialog)) {
        ui::MessageBox(parent, "The record dialogs (TWDLGS3) cannot be loaded.", ui::Box::Stop);
        return;
    }
    const std::uint16_t number = mode == Mode::View ? DBM_VIEW : mode == Mode::Edit ? DBM_EDIT : DBM_NEW;
    // Must be copied before Call, which writes through record.data().
    const base::Bytes opened = record;
    const std::uint16_t result = Call(*library, parent, kind, number, record.data(), server);
    // Moved tapes are stored like a plain save; after any other result, the edited bytes are
    // dropped.
    if (result != DBM_SAVED && result != DBM_TAPES_MOVED)
        return;
    // A new record has no earlier bytes to compare with. For an existing one they let the store
    // notice that another program has changed it meanwhile.
    const Stored stored = kind.store(record, mode == Mode::New ? std::nullopt : std::optional<base::ByteView>(opened));
    if (const auto* complaint = std::ranges::find(kComplaints, stored, &Complaint::stored);
        complaint != std::end(kComplaints))
        ui::MessageBox(parent, complaint->text, complaint->icon);
}

} // namespace manager
