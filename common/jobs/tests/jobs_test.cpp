/*
 * Pins the type table and the bytes of the records and scripts to values written out by hand.
 * Expected records come from `Sparse`, which names the bytes that are not zero, so a stray byte
 * elsewhere fails the comparison as well.
 */
#include "common/jobs/job_script.h"
#include "testing/core/site_test.h"

namespace jobs {
namespace {

/// Zero but for the given bytes.
base::Bytes Sparse(std::size_t size, const std::map<std::size_t, std::string_view>& hexByOffset)
{
    base::Bytes bytes(size);
    // `{4, "16"}` puts the single byte 0x16 at offset 4; longer hex runs on from its offset.
    for (const auto& [offset, hex] : hexByOffset)
        base::RecordWriter(bytes).Slice(offset, twtest::Hex(hex));
    return bytes;
}

TEST(JobTypes, TheListAndTheScriptDialogDifferOnlyOnTwoTypes)
{
    // Goes past 22, the last named code, so that the fallback entry is tested too.
    for (std::uint16_t code = 0; code < 30; ++code) {
        const JobTypeInfo& info = InfoOf(JobType{code});
        // Codes 0 to 17 have consecutive texts: Purge, 13, has 724. The checks below add the
        // exceptions, 22 in the list and 18 in the script dialog.
        const int common = code <= 17 ? 711 + code : code == 20 ? 729 : 710;
        EXPECT_EQ(info.listTextId, code == 22 ? 730 : common) << code;
        EXPECT_EQ(info.scriptTextId, code == 18 ? 745 : common) << code;
        EXPECT_EQ(info.scriptIcon.empty(), code > 14 && code != 17) << code;
    }
}

TEST(QueueJobs, AConversionJobEncodesWithoutItsStrings)
{
    const QueueJobRecord job{.type = JobType::Conversion,
                             .onHold = true,
                             .parameterBlockCount = 1,
                             .conversion = {{.release = EarlierRelease::Release5,
                                             .homeDirectory = "FS1/SYS:OLD",
                                             .password = "SECRET",
                                             .convertJobs = true,
                                             .convertDatabase = true}},
                             .entryTime = 0x01020304,
                             .executionTime = 0x05060708,
                             .serverName = "FS1"};
    // 0x16 is Conversion, 22. Numbers lie with their low byte first, so 0x01020304 appears as 04
    // 03 02 01. The places of the conversion block and the server name, 24 and 260, stay zero.
    EXPECT_EQ(job.Encode(), Sparse(292, {{4, "16"}, {8, "01"}, {20, "01"}, {56, "04030201 08070605"}}));
    EXPECT_EQ(job.conversion->Encode(), Sparse(100, {{0, "01"}, {88, "FF 00 FF"}}));
}

TEST(QueueJobs, PointersInAFileAreDroppedAndOtherBytesKept)
{
    const auto job = QueueJobRecord::Decode(Sparse(292, {{24, "11223344 AA"}, {260, "55667788 BB"}})).value();
    // Equality does not see the kept bytes AA and BB; they show up only in the encoding below.
    EXPECT_EQ(job, QueueJobRecord());
    EXPECT_EQ(job.Encode(), Sparse(292, {{28, "AA"}, {264, "BB"}}));
}

TEST(JobScripts, TheJobLiesBehindTheHeader)
{
    const base::Bytes file = JobScript{{.description = "Hi"}, {.type = JobType::Recover}}.Encode();
    // 804 is 512 + 292. The job's type, at 4 in its record, lies at 516, and the header repeats it
    // at 68 although the test set it only on the job.
    EXPECT_EQ(file, Sparse(804, {{0, "5152585F54573630 00 46"}, {12, "4869"}, {68, "11"}, {516, "11"}}));
    EXPECT_EQ(JobScript::Decode(file).value().job.type, JobType::Recover);

    const base::ByteView view = file;
    EXPECT_FALSE(JobScript::Decode(view.first(803)));
    EXPECT_TRUE(JobScriptHeader::Decode(view.first(512)));
    EXPECT_FALSE(JobScriptHeader::Decode(view.first(511)));
}

TEST(JobScripts, AHeaderNeedsItsSignatureAndEndsItsDescription)
{
    // The filler leaves the description without a closing zero, so only the field's width of 56
    // can end it.
    base::Bytes file(600, 'x');
    base::RecordWriter(file).Slice(0, base::AsBytes("QRX_TW60 "));
    EXPECT_FALSE(JobScriptHeader::Decode(file));

    file[8] = 0;
    const JobScriptHeader header = JobScriptHeader::Decode(file).value();
    EXPECT_EQ(header.description, std::string(56, 'x'));
    EXPECT_TRUE(header.SuitsProduct(false));
    EXPECT_FALSE(header.SuitsProduct(true));
}

} // namespace
} // namespace jobs
