#include "twstatus/schedule/server_tables.h"

#include "standins/site/builder.h"
#include "testing/core/site_test.h"

namespace twstatus {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

std::string Piece(std::size_t size, std::size_t textOffset, std::string_view text,
                  const std::map<std::size_t, IdentifierPair>& pairs)
{
    base::Bytes bytes(size);
    base::RecordWriter out(bytes);
    out.Slice(textOffset, base::AsBytes(text));
    for (const auto& [offset, pair] : pairs) {
        out.I16(offset, pair.first);
        out.I16(offset + 2, pair.second);
    }
    return std::string(base::AsText(bytes));
}

std::string Media(std::string_view name, std::int16_t subRecords, IdentifierPair own = {},
                  IdentifierPair firstDevice = {}, IdentifierPair lastDevice = {})
{
    // The eight device pairs fill bytes 32 to 63, four bytes each, so 60 is the last. Pairs left
    // at their default are written as -1, -1, which means none.
    return Piece(80, 0, name, {{20, {subRecords, 0}}, {28, own}, {32, firstDevice}, {60, lastDevice}});
}

std::string Sub(std::string_view text, IdentifierPair pair, IdentifierPair device)
{
    return Piece(128, 64, text, {{88, pair}, {104, device}});
}

auto HasText(const char* text)
{
    return Field(&MediaSubRecord::text, text);
}

class ServerTables : public twtest::SiteTest {
protected:
    void Write(const std::string& table, std::int16_t count, const std::string& records)
    {
        // The 48-byte header carries the count at offset 20. Tests write the same table again to
        // replace it.
        server.AddFile(directory + table, Piece(48, 0, "", {{20, {count, 0}}}) + records);
    }

    site::Server server = site::AddServer("FS1").InstallProduct("SYS:APPS\\TW").LogIn();
    std::string directory = "SYS:APPS\\TW\\NLM\\";
};

TEST_F(ServerTables, MediaAreFoundByNameSubRecordAndDevice)
{
    Write("MEDIA.CTP", 3,
          Media("QIC tape", 1) + Sub("Q1", {1, 1}, {7, 7}) +                                          //
              Media("DAT", 2, {4, 1}, {9, 9}) + Sub("60m", {2, 1}, {7, 7}) + Sub("90m", {2, 2}, {}) + //
              Media("8mm", 2, {}, {5, 1}, {9, 9}) + Sub("54m", {3, 1}, {5, 1}) + Sub("112m", {3, 2}, {7, 7}));

    const MediaRecords first = ReadMediaRecords("FS1", 2).value();
    EXPECT_EQ(first.count, 3);
    EXPECT_THAT(first.records, SizeIs(2));
    EXPECT_THAT(ReadMediaSubRecords("FS1", "DAT"), Optional(SizeIs(2)));
    // An unknown name gives an empty list; no value at all is kept for a table that can't be read.
    EXPECT_THAT(ReadMediaSubRecords("FS1", "dat"), Optional(IsEmpty()));
    EXPECT_EQ(MediaNameForSubRecord("FS1", "90m", 2, 0, 2), "DAT");
    // The text matches in DAT but the pair belongs to "60m", so the name of the table's first
    // record comes back.
    EXPECT_EQ(MediaNameForSubRecord("FS1", "90m", 0, {2, 1}), "QIC tape");
    EXPECT_THAT(ReadMediaForDevice("FS1", {4, 1}), Optional(ElementsAre(HasText("60m"), HasText("90m"))));
    // Q1 and 60m carry this device too, yet only the sub-record in the last record is returned.
    EXPECT_THAT(ReadMediaForDevice("FS1", {7, 7}), Optional(ElementsAre(HasText("112m"))));
    EXPECT_EQ(MediaNameForDevice("FS1", {9, 9}), "8mm");
    EXPECT_EQ(FirstMediaTypeName("FS1"), "QIC");
}

TEST_F(ServerTables, AtMostSixteenShortTypeNamesAreListed)
{
    EXPECT_THAT(ListMediaTypeNames("FS1", {"Any"}), ElementsAre("Any"));
    std::string records;
    for (int i = 0; i < 20; ++i)
        records += Media("ABCDEFGHIJKLMNOPQRST", 0);
    Write("MEDIA.CTP", 20, records);
    const auto names = ListMediaTypeNames("FS1", {"Any"});
    // Sixteen of the twenty records follow "Any", each name cut from 20 to 16 characters.
    EXPECT_THAT(names, SizeIs(17));
    EXPECT_EQ(names.back(), "ABCDEFGHIJKLMNOP");

    // A leading space makes the first word empty: the list leaves such a name out, while
    // FirstMediaTypeName returns it as empty text.
    Write("MEDIA.CTP", 2, Media(" blank", 0) + Media("DAT", 0));
    EXPECT_THAT(ListMediaTypeNames("FS1"), ElementsAre("DAT"));
    EXPECT_EQ(FirstMediaTypeName("FS1"), "");
}

TEST_F(ServerTables, DevicesAreFoundByEitherPair)
{
    const auto device = [](IdentifierPair own, IdentifierPair list) {
        return Piece(100, 0, "", {{32, own}, {52, list}});
    };
    Write("DEVICE.CTP", 3, device({1, 1}, {8, 0}) + device({1, 2}, {9, 0}) + device({1, 3}, {8, 0}));
    EXPECT_THAT(ReadDevicesByPair("FS1", {8, 0}), Optional(SizeIs(2)));
    EXPECT_EQ(ReadDevice("FS1", {1, 2}).value().device.listPair.first, 9);
    // {8, 0} is only a list pair here. The table was read, so the result has a value that says not
    // found.
    EXPECT_FALSE(ReadDevice("FS1", {8, 0}).value().found);
}

TEST_F(ServerTables, AServerWithoutAHomeHasNone)
{
    site::AddServer("FILES").LogIn();
    // This would read as a table with no records if a missing home were taken as an empty path and
    // the file looked up locally.
    site::AddLocalFile("C:\\NLM\\BOARD.CTP", std::string(48, '\0'));
    EXPECT_FALSE(ReadBoards("FILES"));
}

TEST_F(ServerTables, TruncatedAndOverlongTablesAreRefused)
{
    Write("BOARD.CTP", 2, std::string(2 * 112 - 1, 'b'));
    EXPECT_FALSE(ReadBoards("FS1"));
    // Header and data come to 32,767 bytes, the longest table accepted; what follows the two
    // announced records is ignored. One byte more is refused.
    Write("BOARD.CTP", 2, std::string(32'767 - 48, 'b'));
    EXPECT_THAT(ReadBoards("FS1"), Optional(ElementsAre(SizeIs(112), SizeIs(112))));
    Write("BOARD.CTP", 2, std::string(32'768 - 48, 'b'));
    EXPECT_FALSE(ReadBoards("FS1"));
    Write("MEDIA.CTP", 1, Media("DAT", 30'000) + Sub("60m", {}, {}));
    EXPECT_FALSE(ReadMediaRecords("FS1", 1));
    server.AddFile(directory + "DEVICE.CTP", std::string(47, '\0'));
    EXPECT_FALSE(ReadDevice("FS1", {}));
}

} // namespace
} // namespace twstatus
