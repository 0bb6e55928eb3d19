#pragma once

// The files of the selected database, as records of their types. Each is open only for one operation:
//
//     if (const auto tape = DbFile<records::TapeRecord>().FindById(id))
//         Show(*tape);

#include "common/records/record.h"
#include "standins/recapi/recapi.h"

namespace twdlgs3 {

using recapi::OpenMode;

/// Without a directory, that of the selected database. Null on failure, and when the directory is empty.
recapi::Handle OpenDbFile(std::optional<std::string_view> directory, std::string_view fileName, OpenMode mode);

/// A file that did not open has no records.
template <class Record>
class DbFile {
public:
    using Key = typename Record::Key;

    explicit DbFile(OpenMode mode = OpenMode::ReadOnly) : file_(OpenDbFile(std::nullopt, Record::kFileName, mode)) {}

    bool IsOpen() const { return file_ != nullptr; }
    /// For the calls of RECAPI and TWDB; null unless the file is open.
    recapi::File* Handle() const { return file_.get(); }
    std::uint32_t Count() const { return file_ ? RecordCount(*file_) : 0; }

    std::optional<Record> FindById(std::uint32_t id) { return Find(Record::ById, {.id = id}); }
    /// The first record that agrees with `like` in the fields of the key.
    std::optional<Record> Find(Key key, const Record& like)
    {
        return Read(recapi::RECGETEQUAL, key, Record::FileLayout().keys[key].ValueIn(like.Encode()));
    }
    std::optional<Record> First(Key key) { return Read(recapi::RECGETFIRST, key); }
    /// Goes on in the order of the key last used, also beyond the value that was looked for.
    std::optional<Record> Next() { return Read(recapi::RECGETNEXT); }

    /// Rewrites the record last read.
    bool Update(const Record& record) { return file_ && RECUPDATE(*file_, record.Encode()) == recapi::Status::Ok; }

private:
    std::optional<Record> Read(auto call, const auto&... arguments)
    {
        base::Bytes record(Record::kSize);
        if (!file_ || call(*file_, record, arguments...) != recapi::Status::Ok)
            return std::nullopt;
        return Record::Decode(record);
    }

    recapi::Handle file_;
};

} // namespace twdlgs3
