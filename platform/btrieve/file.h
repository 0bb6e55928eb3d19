#pragma once

// A file of keyed records that several processes share:
//
//     btrieve::File file;
//     if (file.Open(path, OpenMode::ReadOnly) != Status::Ok)
//         return;
//     for (Status status = file.GetFirst(kByName); status == Status::Ok; status = file.GetNext())
//         Show(file.Record());
//
// Each write is all or nothing, and no lock is held between calls. Each operation has the fault name "Btrieve"
// followed by its own ("BtrieveOpen", "BtrieveGetEqual"); the injected code is its status.

#include "platform/base/files.h"
#include "platform/btrieve/layout.h"
#include "platform/btrieve/status.h"

#include <functional>
#include <memory>

namespace btrieve {

class Store;

enum class OpenMode { ReadOnly, Update };

/// A point in the order of one key.
struct Place {
    std::size_t key = 0;
    base::Bytes value; ///< in its sort form
    std::uint32_t position = 0;

    auto operator<=>(const Place&) const = default;
};

/// Which records an extended get returns: those whose field equals the value.
struct Filter {
    Field field;
    base::Bytes value;
    std::size_t maxRecords = 0;
    /// How many other records may be passed over in one call.
    std::size_t maxRejected = 0xFFFF;
};

struct FoundRecord {
    std::uint32_t position = 0;
    base::Bytes data;
};

/// Makes an empty file that knows its own layout. An existing file is never touched.
Status Create(const base::HostPath& path, const Layout& layout, base::FileAccess access = base::FileAccess::AsBefore);

class File {
public:
    File();
    File(File&&) noexcept;
    File& operator=(File&&) noexcept;
    ~File();

    Status Open(const base::HostPath& path, OpenMode mode);
    void Close();
    bool IsOpen() const;

    /// Without keys while the file is not open.
    const Layout& GetLayout() const;
    Status Count(std::uint32_t& count);

    /// The current record: the one last read or written. A call that fails leaves it as it was.
    const base::Bytes& Record() const { return record_; }

    /// Reads the first record with that value of the key, and chooses the key for the calls that read on.
    Status GetEqual(std::size_t key, base::ByteView value);
    Status GetFirst(std::size_t key);
    Status GetNext();
    /// Reads on behind the current record. Ok means that the batch is full: the last records come with EndOfFile.
    Status GetNextExtended(const Filter& filter, std::vector<FoundRecord>& batch);

    /// The record becomes the current one, with its automatic numbers filled in.
    Status Insert(base::ByteView record);
    /// Inserts all or none, far faster than one by one.
    Status InsertAll(std::span<const base::Bytes> records);
    /// Rewrites the current record. Reading goes on from where it stood before, even if its key changed.
    Status Update(base::ByteView record);
    Status Delete();

private:
    Status Perform(std::string_view faultName, const std::function<Status()>& operation);
    Status Write(std::string_view faultName, const std::function<Status()>& operation);
    Status CheckCurrentRecord();
    /// Moves to the first record behind the place, if there is one and `accept` takes it.
    bool MoveBehind(const Place& after, const std::function<bool(const Place&)>& accept = {});

    std::unique_ptr<Store> store_;
    OpenMode mode_ = OpenMode::ReadOnly;
    unsigned clientRun_ = 0;
    std::optional<Place> place_;
    base::Bytes record_;
};

} // namespace btrieve
