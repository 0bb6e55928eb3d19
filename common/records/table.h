#pragma once

// A database file seen as records of its type:
//
//     records::Table<TapeRecord> tapes(path);
//     if (auto tape = tapes.Find(TapeRecord::ByMedium, {.name = "WEEK1", .sequence = 1, .mediaId = 0x2F41}))
//         Show(*tape);

#include "common/records/record.h"
#include "platform/btrieve/file.h"

namespace records {

/// A call that fails gives nothing or false, and `LastStatus` says why.
template <class Record>
class Table {
public:
    using Key = typename Record::Key;

    explicit Table(const base::HostPath& path, btrieve::OpenMode mode = btrieve::OpenMode::ReadOnly)
    {
        if (Note(file_.Open(path, mode)) && file_.GetLayout().recordLength != Record::kSize) {
            file_.Close();
            Note(btrieve::Status::WrongDataLength);
        }
    }

    /// Opens the type's file in the directory for update, making it first if there is none.
    static Table OpenOrCreate(const base::HostPath& directory)
    {
        auto access = base::FileAccess::AsBefore;
        if constexpr (requires { Record::kFileAccess; })
            access = Record::kFileAccess;
        const base::HostPath path = directory / Record::kFileName;
        const btrieve::Status created = btrieve::Create(path, Record::FileLayout(), access);
        Table table(path, btrieve::OpenMode::Update);
        if (!table.IsOpen() && created != btrieve::Status::Ok && created != btrieve::Status::FileExists)
            table.Note(created);
        return table;
    }

    bool IsOpen() const { return file_.IsOpen(); }
    btrieve::Status LastStatus() const { return status_; }

    std::optional<Record> FindById(std::uint32_t id)
    {
        return Current(file_.GetEqual(Record::ById, btrieve::IntegerValue(id)));
    }
    /// The first record that agrees with `like` in the fields of the key.
    std::optional<Record> Find(Key key, const Record& like)
    {
        return Current(file_.GetEqual(key, KeyOf(key).ValueIn(like.Encode())));
    }
    std::optional<Record> First(Key key) { return Current(file_.GetFirst(key)); }
    /// Goes on in the order of the key last used, also beyond the value that was looked for.
    std::optional<Record> Next() { return Current(file_.GetNext()); }

    std::vector<Record> All(Key key = Key{})
    {
        std::vector<Record> all;
        for (auto record = First(key); record; record = Next())
            all.push_back(std::move(*record));
        return all;
    }

    /// Every record that agrees with `like` in the fields of the key, oldest first.
    std::vector<Record> FindAll(Key key, const Record& like)
    {
        const auto valueOf = [&](base::ByteView bytes) { return KeyOf(key).SortForm(KeyOf(key).ValueIn(bytes)); };
        const auto wanted = valueOf(like.Encode());
        std::vector<Record> found;
        for (auto record = Find(key, like); record && valueOf(file_.Record()) == wanted; record = Next())
            found.push_back(std::move(*record));
        return found;
    }

    /// The record as it was stored, with its id.
    std::optional<Record> Insert(const Record& record) { return Current(file_.Insert(record.Encode())); }
    /// All or none.
    bool InsertAll(const std::vector<Record>& records)
    {
        std::vector<base::Bytes> encoded;
        encoded.reserve(records.size());
        for (const Record& record : records)
            encoded.push_back(record.Encode());
        return Note(file_.InsertAll(encoded));
    }
    /// These two act on the record last read or inserted.
    bool Update(const Record& record) { return Note(file_.Update(record.Encode())); }
    bool Delete() { return Note(file_.Delete()); }

private:
    static const btrieve::Key& KeyOf(Key key)
    {
        static const btrieve::Layout layout = Record::FileLayout();
        return layout.keys[key];
    }

    bool Note(btrieve::Status status)
    {
        status_ = status;
        return status == btrieve::Status::Ok;
    }

    std::optional<Record> Current(btrieve::Status status)
    {
        return Note(status) ? Record::Decode(file_.Record()) : std::nullopt;
    }

    btrieve::File file_;
    btrieve::Status status_ = btrieve::Status::Ok;
};

} // namespace records
