/*
 * Checks the database records at three levels: raw bytes, field positions and tables on disk. A
 * typed test pushes random bytes through Decode and Encode of the listed record types. The layout
 * tests then pin chosen fields to byte offsets, with numbers stored low byte first. The Database
 * tests write files into the site's directory and read them back through keys, so their results
 * depend on the order in which records are stored and changed.
 */
#include "common/records/config_record.h"
#include "common/records/database.h"
#include "common/records/session_selection.h"
#include "testing/core/site_test.h"

#include <random>

namespace records {
namespace {

using testing::ElementsAre;
using testing::Field;
using twtest::Hex;

base::Bytes Part(const base::Bytes& bytes, std::size_t offset, std::size_t length)
{
    const base::ByteView part = base::ByteView(bytes).subspan(offset, length);
    return {part.begin(), part.end()};
}

// The typed tests need no fixture of their own, so the suite is a mere alias and TypeParam carries
// the record. A type added to the list must offer kSize, Decode and Encode.
template <class Record>
using EveryRecord = testing::Test;
using RecordTypes =
    testing::Types<ConfigRecord, DirectoryRecord, DriveErrorRecord, JobRecord, LocationRecord, NodeRecord, ObjectRecord,
                   PasswordRecord, PoolRecord, SessionRecord, SessionSelection, TapeDriveRecord, TapeRecord>;
TYPED_TEST_SUITE(EveryRecord, RecordTypes);

TYPED_TEST(EveryRecord, AnyBytesSurviveDecodingAndEncoding)
{
    // Default seeding gives the same bytes on each run, so a failure can be repeated.
    std::minstd_rand random;
    // From texts that fill their fields to texts with rubbish behind their end.
    for (const unsigned percentOfNuls : {0, 10, 60}) {
        base::Bytes bytes(TypeParam::kSize);
        // The non-zero branch yields 1 to 255, so the percentage alone decides how many nuls there
        // are.
        for (std::uint8_t& byte : bytes)
            byte = random() % 100 < percentOfNuls ? 0 : static_cast<std::uint8_t>(random() % 255 + 1);
        TypeParam record = TypeParam::Decode(bytes).value();
        EXPECT_EQ(record.Encode(), bytes);
        // One byte less than kSize must be refused, not padded.
        EXPECT_FALSE(TypeParam::Decode(Part(bytes, 0, bytes.size() - 1)));
    }
}

TEST(RecordLayouts, FieldsLieWhereTheServerExpectsThem)
{
    const Stamp stamp = Stamp::From({QDate(1996, 3, 1), QTime(23, 59, 58, 990)});
    const base::Bytes tape = TapeRecord{.name = std::string(40, 'N'),
                                        .sequence = 2,
                                        .serialNumber = std::string(40, '7'),
                                        .lastWritten = stamp,
                                        .total = {.readErrors = 5},
                                        .poolId = 3,
                                        .set = TapeSet::Save}
                                 .Encode();
    // The 40-letter name is cut and still ends in a nul: the last N is at 26, the nul at 27, and
    // sequence 2 follows at 28.
    EXPECT_EQ(Part(tape, 26, 4), Hex("4E 00 0200"));
    // The serial number, by contrast, gives up no byte to a nul: its field runs from 34 to 65 and
    // ends in a 7 (0x37).
    EXPECT_EQ(Part(tape, 65, 2), Hex("37 00"));
    // Day 1, month 3, year 0x07CC = 1996, then a zero byte, 58 seconds, 59 minutes and 23 hours.
    // The 990 milliseconds are dropped.
    EXPECT_EQ(Part(tape, 86, 8), Hex("01 03 CC07  00 3A 3B 17"));
    EXPECT_EQ(Part(tape, 142, 4), Hex("05000000"));
    // Pool 3, an unset sent date as four zeros, status Normal, then set Save as 1.
    EXPECT_EQ(Part(tape, 158, 10), Hex("03000000 00000000 00 01"));
    EXPECT_EQ(stamp.date.Packed(), 0x07CC0301u);
    EXPECT_EQ(RecordTime::FromPacked(0x173B3A00), stamp.time);
    EXPECT_FALSE(RecordDate::From({}).IsSet());

    ConfigRecord config{.prune = {true, {}, AgeUnit::Months, 300}};
    config.excludedNetworks.back() = "1234ABC?";
    // Months is stored as 2, and 300 = 0x012C as 2C 01.
    EXPECT_EQ(Part(config.Encode(), 8, 8), Hex("01 00000000 02 2C01"));
    EXPECT_EQ(base::RecordReader(config.Encode()).Text(2015, 10), "1234ABC?");
    EXPECT_EQ(base::RecordReader(LocationRecord{.senderAddress = {.country = "UK"}}.Encode()).Text(468, 30), "UK");
}

TEST(RecordLayouts, APasswordGoesByItsLengthByte)
{
    // A length byte of 60 claims more than the field holds, so decoding stops at 49 characters.
    base::Bytes bytes(PasswordRecord::kSize, 60);
    PasswordRecord login = PasswordRecord::Decode(bytes).value();
    EXPECT_EQ(login.scrambledPassword.size(), 49);

    login.scrambledPassword = std::string("a\0b", 3);
    // The length byte keeps the nul inside the password, and the old 60s behind the shorter text
    // must become zeros.
    EXPECT_EQ(Part(login.Encode(), 12, 6), Hex("03 61 00 62 00 00"));
    EXPECT_EQ(PasswordRecord::Decode(login.Encode()), login);
}

TEST(RecordLayouts, ChoosingADirectoryLeavesTheSessionFields)
{
    SessionSelection selection;
    selection.Select(SessionRecord{.id = 1, .tapeId = 9, .method = 4, .number = 2}, "FS1/SYS:");
    selection.Select(DirectoryRecord{.id = 5, .destinationHostId = 6, .destinationPathId = 7, .type = 3}, "A");
    // The directory's type 3 lies before the session's method 4, which stays. The path "A"
    // replaces "FS1/SYS:" and leaves none of its letters in the next two bytes.
    EXPECT_EQ(Part(selection.Encode(), 0, 29),
              Hex("0000 05000000 00000000 00000000 0300 0400 06000000 07000000 410000"));
    EXPECT_EQ(Part(selection.Encode(), 346, 6), Hex("0200 09000000"));
}

class Database : public twtest::SiteTest {
protected:
    base::HostPath directory = base::SiteDirectory();
};

TEST_F(Database, TapesAreFoundByEachKey)
{
    // No ids are given, so the table numbers these 1, 2 and 3 in order.
    ASSERT_TRUE(Store<TapeRecord>(directory, {{.name = "WEEK", .sequence = 1, .serialNumber = "S1", .poolId = 2},
                                              {.name = "WEEK", .sequence = 2, .serialNumber = "S2", .poolId = 3},
                                              {.name = "MONTH", .mediaId = 7, .serialNumber = "S1", .poolId = 2}}));
    Table<TapeRecord> tapes(directory / "TWTAPE.DB", btrieve::OpenMode::Update);
    const auto id = [](std::uint32_t value) { return Field(&TapeRecord::id, value); };
    EXPECT_THAT(tapes.FindAll(TapeRecord::ByMedium, {.name = "week", .sequence = 2}), ElementsAre(id(2)));
    EXPECT_THAT(tapes.FindAll(TapeRecord::BySerialNumber, {.serialNumber = "s1"}), ElementsAre(id(1), id(3)));
    // Name and sequence match the third tape, but media id 8 is not 7: the whole key has to agree.
    EXPECT_FALSE(tapes.Find(TapeRecord::ByMedium, {.name = "MONTH", .mediaId = 8}));

    TapeRecord moved = tapes.FindById(1).value();
    moved.poolId = 3;
    ASSERT_TRUE(tapes.Update(moved));
    // The update must also move tape 1 within the pool index. It comes before tape 2 although it
    // joined the pool later.
    EXPECT_THAT(tapes.FindAll(TapeRecord::ByPool, {.poolId = 3}), ElementsAre(moved, id(2)));
}

TEST_F(Database, CreationKeepsRecordsAndHidesPasswords)
{
    using std::filesystem::perms;
    ASSERT_TRUE(Store<PoolRecord>(directory, {{.name = "DAILY"}}));
    // The pool file already exists here, and creation must leave its record alone.
    ASSERT_TRUE(CreateDatabase(directory));
    // Pool names are unique regardless of case, and the refused store must add nothing to the
    // file.
    EXPECT_FALSE(Store<PoolRecord>(directory, {{.name = "daily"}}));
    EXPECT_THAT(Load<PoolRecord>(directory), ElementsAre(PoolRecord{.id = 1, .name = "DAILY"}));
    EXPECT_EQ(status(directory / "TWPASSWD.DB").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(Table<TapeRecord>(directory / PoolRecord::kFileName).IsOpen());
    EXPECT_FALSE(CreateDatabase(directory / "missing"));
}

} // namespace
} // namespace records
