/*
 * Carries out record operations on a store and keeps the caller's position between them. Each
 * operation runs inside Attempt, which turns injected faults and database errors into statuses;
 * Perform adds the test for an open file, and Write adds the access mode and a transaction. The
 * position is a place in a key's order plus the bytes of the record last read there. Reads set
 * both through a walk of the store, and updates and deletes use the bytes to detect a change made
 * by someone else.
 */
#include "platform/btrieve/file.h"

#include "platform/base/faults.h"
#include "platform/btrieve/client.h"
#include "platform/btrieve/store.h"

namespace btrieve {
namespace {

Status StatusOf(sql::Failure failure)
{
    switch (failure) {
    case sql::Failure::CannotOpen:
    case sql::Failure::ReadOnly: return Status::AccessDenied;
    case sql::Failure::Busy: return Status::FileLocked;
    case sql::Failure::Full: return Status::DiskFull;
    case sql::Failure::Constraint: return Status::DuplicateKey;
    case sql::Failure::Damaged: return Status::NotARecordFile;
    case sql::Failure::Other: break;
    }
    return Status::IoError;
}

// An injected fault comes before everything else, so it also shows when the client is unavailable.
// Only sql::Error is caught; other exceptions reach the caller.
Status Attempt(std::string_view faultName, const std::function<Status()>& operation)
{
    if (const auto fault = base::InjectedFault(faultName))
        return Status(*fault);
    if (!IsClientAvailable())
        return Status::ClientInactive;
    try {
        return operation();
    } catch (const sql::Error& error) {
        return StatusOf(error.failure);
    }
}

// Whether sorting by one field also sorts by the other: the same bytes, and either both text or
// neither.
bool OrderAlike(const Field& a, const Field& b)
{
    return a.offset == b.offset && a.length == b.length && (a.type == FieldType::Text) == (b.type == FieldType::Text);
}

} // namespace

Status Create(const base::HostPath& path, const Layout& layout, base::FileAccess access)
{
    return Attempt("BtrieveCreate", [&] {
        if (!layout.IsValid())
            return Status::InvalidLayout;
        // An empty file is all that an interrupted creation leaves.
        std::error_code missing;
        if (const auto size = std::filesystem::file_size(path, missing); !missing && size > 0)
            return Status::FileExists;
        // The added "." makes a bare file name work: its parent path is empty, and the test then
        // looks at the current directory.
        if (!std::filesystem::is_directory(path.parent_path() / ".", missing))
            return Status::CannotCreate;
        sql::Database database(path, sql::OpenMode::Create, access);
        Store::Format(database, layout);
        return Status::Ok;
    });
}

File::File() = default;
File::File(File&&) noexcept = default;
File& File::operator=(File&&) noexcept = default;
File::~File() = default;

Status File::Open(const base::HostPath& path, OpenMode mode)
{
    // If opening then fails, the object stays closed and does not fall back to the former file.
    Close();
    return Attempt("BtrieveOpen", [&] {
        if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored))
            return Status::FileNotFound;
        store_ = std::make_unique<Store>(path, mode);
        mode_ = mode;
        // Ties the file to the present client run; once StopClient raises the number, IsOpen is
        // false although the store still exists.
        clientRun_ = ClientRun();
        return Status::Ok;
    });
}

void File::Close()
{
    *this = File();
}

bool File::IsOpen() const
{
    return store_ && clientRun_ == ClientRun();
}

// A closed file yields an empty layout, so callers may look at its keys without asking IsOpen
// first.
const Layout& File::GetLayout() const
{
    static const Layout none;
    return IsOpen() ? store_->GetLayout() : none;
}

Status File::Count(std::uint32_t& count)
{
    count = 0;
    return Perform("BtrieveCount", [&] {
        count = store_->Count();
        return Status::Ok;
    });
}

Status File::GetEqual(std::size_t key, base::ByteView value)
{
    return Perform("BtrieveGetEqual", [&] {
        if (key >= GetLayout().keys.size())
            return Status::InvalidKeyNumber;
        const auto wanted = GetLayout().keys[key].SortForm(value);
        if (!wanted)
            return Status::KeyTooShort;
        // The walk starts at the wanted value and only its first record is examined: if that has
        // another value, no record has the wanted one. A miss leaves the current record as it was.
        const bool found = MoveBehind({key, *wanted}, [&](const Place& place) { return place.value == *wanted; });
        return found ? Status::Ok : Status::KeyNotFound;
    });
}

Status File::GetFirst(std::size_t key)
{
    return Perform("BtrieveGetFirst", [&] {
        if (key >= GetLayout().keys.size())
            return Status::InvalidKeyNumber;
        return MoveBehind({key}) ? Status::Ok : Status::EndOfFile;
    });
}

Status File::GetNext()
{
    return Perform("BtrieveGetNext", [&] {
        if (!place_)
            return Status::NoCurrentRecord;
        // Passes a copy, because the walk's callback assigns place_ while the starting place is
        // still in use.
        return MoveBehind(Place(*place_)) ? Status::Ok : Status::EndOfFile;
    });
}

// Walks on from the current place and collects matches until the batch is full, too many records
// were rejected or none are left. The batch may hold records with any of these results.
Status File::GetNextExtended(const Filter& filter, std::vector<FoundRecord>& batch)
{
    batch.clear();
    return Perform("BtrieveGetNextExtended", [&] {
        const Field& field = filter.field;
        // A maximum of 0 would equal the size of the empty batch and end the search as Ok at the
        // first reject.
        if (!field.FitsIn(GetLayout().recordLength) || filter.value.size() != field.length || filter.maxRecords == 0)
            return Status::InvalidDescriptor;
        if (!place_)
            return Status::NoCurrentRecord;

        const base::Bytes wanted = field.SortForm(filter.value);
        // When the tested field is the first segment of the current key, the walk meets its values
        // in ascending order and can stop early.
        const bool leadsTheKey = OrderAlike(field, GetLayout().keys[place_->key].segments.front());
        std::size_t rejected = 0;
        // EndOfFile doubles as the sign to keep walking; any other value ends the walk after the
        // present record.
        Status status = Status::EndOfFile;
        store_->Walk(Place(*place_), [&](Place place, base::Bytes record) {
            const base::Bytes value = field.SortForm(field.In(record));
            // With 3 wanted and values 3, 3, 5 ahead, the walk ends at 5 with EndOfFile, and the
            // place stays on the second 3.
            if (leadsTheKey && value > wanted)
                return false; // nothing further on can match
            // The record is copied, since it is moved into record_ below. With maxRejected at 2,
            // the third reject ends the search.
            if (value == wanted)
                batch.push_back({place.position, record});
            else if (++rejected > filter.maxRejected)
                status = Status::RejectCountReached;
            if (batch.size() == filter.maxRecords)
                status = Status::Ok;
            // Rejected records move the place too, so the next call goes on behind them and does
            // not count them again.
            place_ = std::move(place);
            record_ = std::move(record);
            return status == Status::EndOfFile;
        });
        return status;
    });
}

Status File::Insert(base::ByteView record)
{
    // The store works on this copy, and the same bytes then become the current record.
    base::Bytes numbered(record.begin(), record.end());
    std::uint32_t position = 0;
    const Status status = Write("BtrieveInsert", [&] {
        if (numbered.size() != GetLayout().recordLength)
            return Status::WrongDataLength;
        position = store_->Insert(numbered);
        return Status::Ok;
    });
    if (status == Status::Ok) {
        // Keeps the order of the key in use, or takes key 0 when there is no position yet. This
        // happens only after the commit, so a failed insert leaves the position alone.
        place_ = store_->PlaceOf(place_ ? place_->key : 0, numbered, position);
        record_ = std::move(numbered);
    }
    return status;
}

// All records share one transaction: a wrong length in the third means that the first two are not
// committed either. The current position does not change.
Status File::InsertAll(std::span<const base::Bytes> records)
{
    return Write("BtrieveInsertAll", [&] {
        for (base::Bytes record : records) {
            if (record.size() != GetLayout().recordLength)
                return Status::WrongDataLength;
            store_->Insert(record);
        }
        return Status::Ok;
    });
}

Status File::Update(base::ByteView record)
{
    const Status status = Write("BtrieveUpdate", [&] {
        // The length is tested first, so a wrong one is reported even when there is no current
        // record.
        const Status current =
            record.size() == GetLayout().recordLength ? CheckCurrentRecord() : Status::WrongDataLength;
        if (current == Status::Ok)
            store_->Replace(place_->position, record_, record);
        return current;
    });
    // Only the bytes are renewed. The place keeps its former key value, so GetNext goes on from
    // there even if the update changed the key.
    if (status == Status::Ok)
        record_ = base::Bytes(record.begin(), record.end());
    return status;
}

Status File::Delete()
{
    const Status status = Write("BtrieveDelete", [&] {
        const Status current = CheckCurrentRecord();
        if (current == Status::Ok)
            store_->Remove(place_->position, record_);
        return current;
    });
    // The place remains, so GetNext finds the record behind the deleted one, while the empty bytes
    // make another Update or Delete return NoCurrentRecord.
    if (status == Status::Ok)
        record_.clear();
    return status;
}

Status File::Perform(std::string_view faultName, const std::function<Status()>& operation)
{
    return Attempt(faultName, [&] { return IsOpen() ? operation() : Status::FileNotOpen; });
}

// The operation's own checks run inside the transaction, together with its changes, and only an Ok
// status commits them.
Status File::Write(std::string_view faultName, const std::function<Status()>& operation)
{
    return Perform(faultName, [&] {
        if (mode_ != OpenMode::Update)
            return Status::AccessDenied;
        sql::Transaction transaction = store_->Begin();
        const Status status = operation();
        if (status == Status::Ok)
            transaction.Commit();
        return status;
    });
}

Status File::CheckCurrentRecord()
{
    // Empty bytes cover both a file without a position and a record just deleted, so place_ is set
    // whenever the next line uses it.
    if (record_.empty())
        return Status::NoCurrentRecord;
    // Any difference from the bytes last read counts as a conflict, so a change made meanwhile is
    // not overwritten.
    return store_->Read(place_->position) == record_ ? Status::Ok : Status::Conflict;
}

// Looks at just one record, the first that the walk delivers, and makes it current if there is no
// accept function or it agrees. Returns false, with the position unchanged, when the walk is empty
// or the record is refused.
bool File::MoveBehind(const Place& after, const std::function<bool(const Place&)>& accept)
{
    bool moved = false;
    store_->Walk(after, [&](Place place, base::Bytes record) {
        moved = !accept || accept(place);
        if (moved) {
            place_ = std::move(place);
            record_ = std::move(record);
        }
        return false;
    });
    return moved;
}

} // namespace btrieve
