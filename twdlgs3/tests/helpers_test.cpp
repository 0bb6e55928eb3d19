/*
 * Tests the small functions that the dialogs share: type codes and their text ids, record dates,
 * text helpers and database paths. The first four tests are plain calls at the edges of each
 * function. The last two need the fixture's server, because they open files and ask for volume
 * space.
 */
#include "twdlgs3/database/dates.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/database/type_info.h"
#include "twdlgs3/helpers/system_helpers.h"
#include "twdlgs3/helpers/text_helpers.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

TEST(TypeInfo, CodesGiveTheirTextIds)
{
    // Each triple is category, code and expected text id. Codes 10 and 36 both end at 3201 in
    // their categories, while in 29750 the codes 3 and 0x8000 share 9757.
    const std::array<std::uint16_t, 3> cases[] = {
        {29110, 0, 3321},  {29110, 51, 3338},   {29110, 196, 3347}, {29110, 10, 3201},     {29170, 0, 9170},
        {29170, 21, 9178}, {29170, 20, 9182},   {29170, 144, 9185}, {29170, 36, 3201},     {29750, 1028, 9753},
        {29750, 3, 9757},  {29750, 1040, 9756}, {9620, 3, 9623},    {29750, 0x8000, 9757},
    };
    for (const auto& [category, code, text] : cases)
        EXPECT_EQ(DBMTYPEINFO(category, code), text) << category << ", " << code;
    // The second argument is a position in the list, not a code: position 13 holds code 21, and 16
    // lies past the end. Category 9620 has texts but no list.
    EXPECT_EQ(CTypeInfo::CodeAt(DBM_DENSITIES, 13), 21);
    EXPECT_EQ(CTypeInfo::CodeAt(DBM_DENSITIES, 16), std::nullopt);
    EXPECT_EQ(CTypeInfo::CodeAt(9620, 0), std::nullopt);
}

TEST(TypeInfo, EveryListedCodeHasAText)
{
    for (const std::uint16_t category : {DBM_MEDIA_TYPES, DBM_DENSITIES, DBM_DRIVE_TYPES}) {
        // The loop stops at the first position without a code, so the length of each list need not
        // be known here.
        for (std::size_t n = 0; const auto code = CTypeInfo::CodeAt(category, n); ++n)
            EXPECT_NE(TWGETSTRING(DBMTYPEINFO(category, *code)), "") << category << ", " << *code;
    }
}

TEST(Dates, FormatsAndArithmetic)
{
    const records::RecordDate first{1996, 3, 1};
    EXPECT_EQ(FormatRecordDate({}), "");
    EXPECT_EQ(FormatSortKey({first, {}}), "19960301000000");
    // Without a date the key is empty, even when there is a time.
    EXPECT_EQ(FormatSortKey({{}, {9, 5, 7}}), "");
    EXPECT_EQ(FormatElapsed({first, {0, 59, 59}}, {first, {}}), "00:59:59");
    // 1996 is a leap year, so from 23:00 on 29 February to 01:00:09 on 1 March is just over two
    // hours. Hours from the full hour up are not padded, unlike the 00 above.
    EXPECT_EQ(FormatElapsed({first, {1, 0, 9}}, {{1996, 2, 29}, {23}}), "2:00:09");
    // An end before its start gives zero, not a negative time.
    EXPECT_EQ(FormatElapsed({first, {}}, {first, {1}}), "00:00:00");
    EXPECT_EQ(DateMinusDays(first, 1), (records::RecordDate{1996, 2, 29}));
    // Values out of range carry over: month 13 of 1995 is January 1996, and its day 32 is 1
    // February.
    EXPECT_EQ(DateMinusDays({1995, 13, 32}, 0), (records::RecordDate{1996, 2, 1}));
}

TEST(TextHelpers, EdgesOfEach)
{
    // The backquote and the brace are the neighbours of a and z, so they show that the range is
    // exact.
    EXPECT_EQ(UpperCaseText("az`{\xE9"), "AZ`{\xE9");
    EXPECT_EQ(RemoveSpaces(" 1 2 "), "12");
    EXPECT_EQ(CutAtSpace("AB C"), "AB");
    EXPECT_EQ(PadNetworkNumber("1F"), "0000001F");
    EXPECT_EQ(PadNetworkNumber(""), "");
    // Subtracting these two would overflow, so the result has to come from a comparison.
    EXPECT_EQ(CompareLong(INT32_MIN, INT32_MAX), -1);
    // The text looked for is the first argument and the text searched is the second.
    EXPECT_TRUE(StartsWith("TW", "TWDB") && EndsWith("DB", "TWDB") && Contains("WD", "TWDB"));
    EXPECT_FALSE(Contains("TWDB", "WD") || Equals("twdb", "TWDB"));
}

using DatabaseAccess = RecordDialogTest;

TEST_F(DatabaseAccess, PathsAreNeverCutAndNeedADirectory)
{
    // The directory part alone is 145 characters long, so a short fixed buffer would cut it.
    const std::string deep = "SYS:" + std::string(70, 'A') + '\\' + std::string(70, 'B');
    server.AddDirectory(deep);
    ASSERT_TRUE(records::CreateDatabase(server.Locate(deep)));
    EXPECT_TRUE(OpenDbFile("FS1/" + deep, "TWNODE.DB", OpenMode::ReadOnly));
    EXPECT_EQ(DbConfigPath(), "FS1/SYS:TARNWELL\\NLM\\TWDB.CFG");

    // A file of that name in the current directory must not stand in.
    ASSERT_TRUE(records::CreateDatabase(base::SiteDirectory() / "workstation/C"));
    twdb::TWOPENSERVERDB("");
    EXPECT_FALSE(OpenDbFile(std::nullopt, "TWNODE.DB", OpenMode::ReadOnly));
    EXPECT_EQ(DbConfigPath(), std::nullopt);
}

TEST_F(DatabaseAccess, VolumeSpaceNeedsAConnectionAndAVolume)
{
    EXPECT_GT(VolumeSpaceKB("FS1", "SYS").value().totalKilobytes, 0);
    // The first call fails for its volume, the second for its server.
    EXPECT_FALSE(VolumeSpaceKB("FS1", "NONE") || VolumeSpaceKB("FS9", "SYS"));
}

} // namespace
} // namespace twdlgs3
