/*
 * Tests record files on disk: key order, reading on while records change, refused writes, extended
 * gets, BTRCALL, other processes and damaged files. The fixture creates an empty file and opens it
 * for update; most tests then fill it with Fill and compare the ids that Order reads back. Item
 * builds the 18-byte records and IdOf takes the id out of them. Where a second process is needed,
 * a death test forks it, and its exit is checked before the parent looks at the file again.
 */
#include "platform/base/faults.h"
#include "platform/btrieve/btrcall.h"
#include "platform/btrieve/client.h"
#include "platform/btrieve/extended_get.h"
#include "platform/sqlite/database.h"
#include "testing/core/site_test.h"

#include <sys/resource.h>

#include <csignal>

namespace btrieve {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::uint32_t>;

// The id lies in bytes 0 to 3, the group in 4 to 7, the name in 8 to 15 and the number in 16 and
// 17.
constexpr std::size_t kLength = 18;
constexpr Field kGroup{FieldType::Integer, 4, 4};
// These values are indexes into kLayout.keys, so both must keep the same order.
enum KeyNumber { ById, ByGroup, ByNameAndNumber, ByName };

// ById keeps the default of Key, which refuses duplicates. The tests that write an id twice rely
// on it.
const Layout kLayout{kLength,
                     {{{{FieldType::AutoIncrement, 0, 4}}},
                      {{kGroup}, Duplicates::Allowed},
                      {{{FieldType::Text, 8, 8}, {FieldType::Integer, 16, 2}}, Duplicates::Allowed},
                      {{{FieldType::Text, 8, 8}}, Duplicates::Allowed}}};

// An id of 0 asks for an automatic number. A name shorter than 8 bytes is followed by the zeros of
// the fresh record.
base::Bytes Item(std::uint32_t id, std::uint32_t group = 0, std::string_view name = "", std::uint16_t number = 0)
{
    base::Bytes record(kLength);
    base::RecordWriter out(record);
    out.U32(0, id);
    out.U32(4, group);
    out.Slice(8, base::AsBytes(name));
    out.U16(16, number);
    return record;
}

std::uint32_t IdOf(base::ByteView record)
{
    return base::RecordReader(record).U32(0);
}

class RecordFile : public twtest::SiteTest {
protected:
    RecordFile()
    {
        // In this style the child is a plain fork that goes straight on with the tested statement,
        // so it has the path and the variables of the running test.
        GTEST_FLAG_SET(death_test_style, "fast");
        EXPECT_EQ(Create(path, kLayout), Status::Ok);
        EXPECT_EQ(file.Open(path, OpenMode::Update), Status::Ok);
    }

    void Fill(const std::vector<base::Bytes>& records) { ASSERT_EQ(file.InsertAll(records), Status::Ok); }

    Ids Order(KeyNumber key)
    {
        Ids ids;
        Status status = file.GetFirst(key);
        for (; status == Status::Ok; status = file.GetNext())
            ids.push_back(IdOf(file.Record()));
        // A walk that broke off with an error would otherwise pass for a short list.
        EXPECT_EQ(status, Status::EndOfFile);
        std::uint32_t count = 0;
        EXPECT_EQ(file.Count(count), Status::Ok);
        EXPECT_EQ(count, ids.size());
        return ids;
    }

    base::HostPath path = base::SiteDirectory() / "ITEMS.DB";
    File file;
};

TEST_F(RecordFile, KeysOrderByValueAndDuplicatesByInsertion)
{
    // The values expose wrong comparisons: 256 would come before 1 if its bytes were compared as
    // stored, and 0x80000000 would come first if it were signed. Group 7 occurs three times and
    // must keep the order 256, 2, 1. Name "a" with number 0xFFFF still precedes "AB", since the
    // end of the text is compared before the number.
    Fill({Item(256, 7, "b", 256), Item(0x80000000, 300, "AB"), Item(2, 7, "B", 1), Item(1, 7, "a", 0xFFFF)});
    EXPECT_THAT(Order(ById), ElementsAre(1, 2, 256, 0x80000000));
    EXPECT_THAT(Order(ByGroup), ElementsAre(256, 2, 1, 0x80000000));
    EXPECT_THAT(Order(ByNameAndNumber), ElementsAre(1, 0x80000000, 2, 256));
}

TEST_F(RecordFile, TextKeysEndAtNulAndIgnoreCase)
{
    using namespace std::string_view_literals;
    Fill({Item(1, 0, "w\xE9\0junk"sv), Item(2, 0, "FULLNAME")});
    // The bytes E9 and C9 must count as two cases of one letter, and what follows the NUL must not
    // count. Of "fullname and on" the key takes the first 8 bytes.
    for (const auto& [value, id] : {std::pair{"W\xC9\0other"sv, 1u}, {"w\xE9"sv, 1u}, {"fullname and on"sv, 2u}}) {
        ASSERT_EQ(file.GetEqual(ByName, base::AsBytes(value)), Status::Ok) << value;
        EXPECT_EQ(IdOf(file.Record()), id);
    }
    // A short text is a whole value and not a prefix, so "FULL" does not find "FULLNAME". In the
    // next key a number follows the text, and 8 bytes leave nothing for it.
    EXPECT_EQ(file.GetEqual(ByName, base::AsBytes("FULL")), Status::KeyNotFound);
    EXPECT_EQ(file.GetEqual(ByNameAndNumber, base::AsBytes("FULLNAME")), Status::KeyTooShort);
    EXPECT_EQ(file.GetFirst(4), Status::InvalidKeyNumber);
}

TEST_F(RecordFile, ARecordWithoutANumberGetsTheNextOne)
{
    // The first record meets no entries and gets 1. The 255 makes the next number carry into its
    // second byte.
    Fill({Item(0), Item(255)});
    ASSERT_EQ(file.Insert(Item(0)), Status::Ok);
    EXPECT_EQ(IdOf(file.Record()), 256);
    Fill({Item(0xFFFFFFFF)});
    // The greatest number is taken, so adding 1 wraps all four bytes. That failure has the same
    // status as a duplicate, and the order below shows that no record was added.
    EXPECT_EQ(file.Insert(Item(0)), Status::DuplicateKey);
    EXPECT_THAT(Order(ById), ElementsAre(1, 255, 256, 0xFFFFFFFF));
}

TEST_F(RecordFile, AWalkSurvivesChangingAndDeletingItsRecords)
{
    Fill({Item(1, 5), Item(2, 5), Item(3, 5)});
    ASSERT_EQ(file.GetEqual(ByGroup, IntegerValue(5)), Status::Ok);
    // Record 1 moves to group 9, but GetNext goes on from its old place in group 5 and reaches
    // record 2.
    ASSERT_EQ(file.Update(Item(1, 9)), Status::Ok);
    ASSERT_EQ(file.GetNext(), Status::Ok);
    ASSERT_EQ(file.Delete(), Status::Ok);
    // After a deletion there is no current record, yet the place remains, so the next GetNext
    // still finds record 3.
    EXPECT_EQ(file.Delete(), Status::NoCurrentRecord);
    ASSERT_EQ(file.GetNext(), Status::Ok);
    EXPECT_EQ(file.Record(), Item(3, 5));
    EXPECT_THAT(Order(ByGroup), ElementsAre(3, 1));
}

TEST_F(RecordFile, RefusedWritesChangeNothing)
{
    Fill({Item(1), Item(2)});
    // InsertAll makes no record the current one, so there is nothing to rewrite yet.
    EXPECT_EQ(file.Update(Item(7)), Status::NoCurrentRecord);
    // Record 3 alone would be accepted. The duplicate behind it must take it back too, which the
    // order at the end confirms.
    EXPECT_EQ(file.InsertAll(std::vector{Item(3), Item(1)}), Status::DuplicateKey);
    EXPECT_EQ(file.Insert(base::Bytes(kLength - 1)), Status::WrongDataLength);
    ASSERT_EQ(file.GetFirst(ById), Status::Ok);
    EXPECT_EQ(file.Update(Item(2)), Status::DuplicateKey);
    base::FailNext("BtrieveUpdate", int(Status::DiskFull));
    EXPECT_EQ(file.Update(Item(7)), Status::DiskFull);
    EXPECT_EQ(Create(path, kLayout), Status::FileExists);
    ASSERT_EQ(file.Open(path, OpenMode::ReadOnly), Status::Ok);
    EXPECT_EQ(file.Insert(Item(3)), Status::AccessDenied);
    EXPECT_THAT(Order(ById), ElementsAre(1, 2));
}

TEST_F(RecordFile, TheLastBatchOfAnExtendedGetComesWithEndOfFile)
{
    Fill({Item(1, 5), Item(2, 6), Item(3, 5), Item(4, 5), Item(5, 4), Item(6, 5)});
    const base::Bytes request = MakeExtendedGetBuffer({kGroup, IntegerValue(5), 2}, kLength);
    EXPECT_EQ(base::Bytes(request.begin(), request.begin() + 27),
              twtest::Hex("1B00 4547 FFFF 0100 01 0400 0400 01 00 05000000 0200 0100 1200 0000"));
    // The buffer is taken by value because the answer comes back in it, and the request is used
    // again.
    const auto next = [&](base::Bytes buffer) {
        const Status status = GetNextExtended(file, buffer);
        Ids ids;
        for (const FoundRecord& found : ReadExtendedGetBuffer(buffer))
            ids.push_back(IdOf(found.data));
        return std::pair(status, ids);
    };

    EXPECT_EQ(next(request), std::pair(Status::NoCurrentRecord, Ids{}));
    // By group, the walk from record 1 meets 3, 4 and 6 one after another. By id it has to pass
    // over 2 and 5. Both must give the same two batches.
    for (const auto& [key, value] : {std::pair{ByGroup, 5u}, {ById, 1u}}) {
        ASSERT_EQ(file.GetEqual(key, IntegerValue(value)), Status::Ok);
        EXPECT_EQ(next(request), std::pair(Status::Ok, Ids{3, 4}));
        EXPECT_EQ(next(request), std::pair(Status::EndOfFile, Ids{6}));
    }

    ASSERT_EQ(file.GetFirst(ById), Status::Ok);
    EXPECT_EQ(next({request.begin(), request.end() - 1}), std::pair(Status::WrongDataLength, Ids{}));
    // A field of 4 bytes at offset 16 would end at 20, beyond the 18 bytes of the record.
    EXPECT_EQ(next(MakeExtendedGetBuffer({{FieldType::Integer, 16, 4}, IntegerValue(5), 2}, kLength)),
              std::pair(Status::InvalidDescriptor, Ids{}));
    // One record may be passed over: 2 uses that up, 3 and 4 match, and 5 ends the call. The
    // matches found so far are still handed out.
    EXPECT_EQ(next(MakeExtendedGetBuffer({kGroup, IntegerValue(5), 9, 1}, kLength)),
              std::pair(Status::RejectCountReached, Ids{3, 4}));
}

TEST_F(RecordFile, BtrcallReadsIntoTheCallersBuffers)
{
    Fill({Item(1, 9), Item(2, 3)});
    PositionBlock block;
    base::Bytes name(path.native().begin(), path.native().end());
    base::Bytes record(kLength + 5);
    base::Bytes key(4);
    const auto call = [&](Operation operation, std::uint16_t length, std::span<std::uint8_t> keyBuffer, int number) {
        return BTRCALL(operation, block, record.data(), length, keyBuffer, number);
    };

    // Open takes the path from the key buffer and the mode from the key number.
    ASSERT_EQ(call(Operation::Open, 0, name, kOpenReadOnly), Status::Ok);
    // The buffer may be longer than the record. Group 3 sorts before 9, so record 2 comes first,
    // and the key buffer receives its group.
    EXPECT_EQ(call(Operation::GetFirst, kLength + 5, key, ByGroup), Status::Ok);
    EXPECT_EQ(IdOf(record), 2);
    EXPECT_EQ(key, IntegerValue(3));
    // Four bytes cannot hold a record of 18.
    EXPECT_EQ(call(Operation::GetNext, 4, key, ByGroup), Status::WrongDataLength);
    EXPECT_EQ(call(Operation::Update, kLength, key, ByGroup), Status::AccessDenied);
    EXPECT_EQ(call(Operation::Close, 0, {}, 0), Status::Ok);
    EXPECT_EQ(call(Operation::GetEqual, kLength, key, ByGroup), Status::FileNotOpen);
}

TEST_F(RecordFile, AnotherProcessesUpdateIsSeenAndNotOverwritten)
{
    Fill({Item(1, 5)});
    ASSERT_EQ(file.GetFirst(ById), Status::Ok);
    const auto update = [&] {
        // The child opens a File of its own, because an SQLite connection must not be carried
        // across a fork.
        File other;
        other.Open(path, OpenMode::Update);
        other.GetFirst(ById);
        // The status leaves as the exit code, so 0 means Ok. _Exit runs no destructors or exit
        // handlers on the child's copy of the test.
        std::_Exit(int(other.Update(Item(1, 6))));
    };
    EXPECT_EXIT(update(), testing::ExitedWithCode(0), "");
    // The file now holds group 6, while this process last read group 5. The update is refused, and
    // the search for group 6 shows that the other value has survived.
    EXPECT_EQ(file.Update(Item(1, 7)), Status::Conflict);
    EXPECT_EQ(file.GetEqual(ByGroup, IntegerValue(6)), Status::Ok);
}

TEST_F(RecordFile, AProcessKilledInMidWriteLeavesTheOldState)
{
    Fill({Item(1), Item(2)});
    const auto size = std::filesystem::file_size(path);
    // The system ends the writer when its commit has changed the old pages and begins to grow the file.
    const auto dieWriting = [&] {
        const rlimit noCore{0, 0};
        const rlimit fileSize{2 * size, 2 * size};
        // The default action of SIGXFSZ also dumps core, which this limit prevents.
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        // If the signal were ignored, the write would merely fail and the writer could clean up
        // after itself. It has to die on the spot.
        std::signal(SIGXFSZ, SIG_DFL);
        File writer;
        writer.Open(path, OpenMode::Update);
        writer.InsertAll(std::vector(1000, Item(0)));
    };
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGXFSZ), "");
    // The growth proves that the child died while writing to the file and not earlier, when the
    // old state would have been no achievement.
    ASSERT_GT(std::filesystem::file_size(path), size);
    ASSERT_EQ(file.Open(path, OpenMode::ReadOnly), Status::Ok);
    EXPECT_THAT(Order(ByGroup), ElementsAre(1, 2));
}

TEST_F(RecordFile, MissingAndDamagedFilesGiveAStatus)
{
    Fill({Item(1)});
    const std::string sound = *base::LoadFile(path);
    const auto copy = base::SiteDirectory() / "COPY.DB";
    // Some damage shows at opening and some at the first read, so the first status that is not Ok
    // counts.
    const auto read = [&] {
        const Status status = file.Open(copy, OpenMode::ReadOnly);
        return status == Status::Ok ? file.GetFirst(ByName) : status;
    };

    EXPECT_EQ(read(), Status::FileNotFound);
    for (const std::string& content : {std::string(), std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        ASSERT_TRUE(base::SaveFile(copy, content));
        EXPECT_EQ(read(), Status::NotARecordFile);
    }
    // The first two break the layout, by an offset of 4000 in an 18-byte record and by a key
    // number that is not the next one. The third leaves a record of the wrong length, which Walk
    // refuses, and the last takes away the entries that it reads.
    for (const char* damage : {"UPDATE segments SET start = 4000", "UPDATE segments SET key_number = -1",
                               "UPDATE records SET data = x'01'", "DROP TABLE entries"}) {
        ASSERT_TRUE(base::SaveFile(copy, sound));
        // The database object ends with this statement, so it is closed before the copy is read.
        sql::Database(copy, sql::OpenMode::Existing).ExecuteScript(damage);
        EXPECT_EQ(read(), Status::NotARecordFile) << damage;
    }
}

TEST_F(RecordFile, AClientThatFailedToStartOpensNothingAndStoppingClosesFiles)
{
    base::FailNext("BtrieveStart");
    EXPECT_NE(StartClient(), Status::Ok);
    EXPECT_EQ(File().Open(path, OpenMode::ReadOnly), Status::ClientInactive);
    EXPECT_EQ(StopClient(), Status::Ok);
    // The fixture's file was open until StopClient closed it. The Open below succeeds again
    // without an explicit StartClient.
    EXPECT_EQ(file.GetFirst(ById), Status::FileNotOpen);
    ASSERT_EQ(file.Open(path, OpenMode::ReadOnly), Status::Ok);
    EXPECT_THAT(Order(ById), IsEmpty());
}

} // namespace
} // namespace btrieve
