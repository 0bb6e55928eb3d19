#pragma once

// The files of the selected database, as records of their types. Each is open only for one operation:
//
//     if (const auto tape = DbFile<records::TapeRecord>().FindById(id))
//         Show(*tape);

#include "common/records/record.h"
#include "platform/btrieve/extended_get.h"
#include "standins/recapi/recapi.h"

namespace twdlgs3 {

using recapi::OpenMode;

/// Without a directory, that of the selected database. Null on failure, and when the directory is empty.
recapi::Handle OpenDbFile(std::optional<std::string_view> directory, std::string_view fileName, OpenMode mode);
/// Where the selected database keeps the file, to name it; the name alone without a database directory.
std::string DbFilePath(std::string_view fileName);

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

    /// In the order of the key. Nothing when the file cannot be read to its end, which tells that from an empty one.
    std::optional<std::vector<Record>> All(Key key)
    {
        std::vector<Record> all;
        for (auto record = First(key); record; record = Next())
            all.push_back(std::move(*record));
        return status_ == recapi::Status::EndOfFile ? std::optional(std::move(all)) : std::nullopt;
    }

    /// The records that have the id in a key of one field, as far as they can be read.
    std::vector<Record> AllWith(Key key, std::uint32_t id)
    {
        constexpr std::size_t kBatchSize = 30;
        const btrieve::Filter filter{Record::FileLayout().keys[key].segments.front(), btrieve::IntegerValue(id),
                                     kBatchSize};
        std::vector<Record> found;
        if (auto first = Read(recapi::RECGETEQUAL, key, filter.value))
            found.push_back(std::move(*first));
        while (status_ == recapi::Status::Ok) {
            base::Bytes buffer = btrieve::MakeExtendedGetBuffer(filter, Record::kSize);
            status_ = RECGETNEXTEXTENDED(*file_, buffer);
            // The call that ends the reading may still bring records.
            for (const btrieve::FoundRecord& record : btrieve::ReadExtendedGetBuffer(buffer))
                found.push_back(Record::Decode(record.data).value());
        }
        return found;
    }

    /// Rewrites the record last read. Ok, or why it stays as it was.
    recapi::Status Update(const Record& record)
    {
        return file_ ? RECUPDATE(*file_, record.Encode()) : recapi::Status::FileNotOpen;
    }

private:
    std::optional<Record> Read(auto call, const auto&... arguments)
    {
        base::Bytes record(Record::kSize);
        if (file_)
            status_ = call(*file_, record, arguments...);
        return status_ == recapi::Status::Ok ? Record::Decode(record) : std::nullopt;
    }

    recapi::Handle file_;
    /// Of the last read.
    recapi::Status status_ = recapi::Status::FileNotOpen;
};

} // namespace twdlgs3
