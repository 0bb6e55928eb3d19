/*
 * Checks how lines of a file are read and searched, with byte offsets as keys. Holding writes the
 * content to a file and opens it, and Show turns an answer into key and text, or "none". A line's
 * key is the offset just after it, line break included, so the last key equals the file's length.
 */
#include "platform/dos/files.h"
#include "testing/core/site_test.h"
#include "twstatus/controls/text/text_search.h"

namespace twstatus {
namespace {

class TextFiles : public twtest::SiteTest {
protected:
    static std::unique_ptr<TextFile> Holding(const std::string& content)
    {
        EXPECT_EQ(dos::WriteFile("C:\\A.TXT", content), dos::kOk);
        return TextFile::Open("C:\\A.TXT");
    }

    static std::string Show(const std::optional<FileLine>& line)
    {
        return line ? std::to_string(line->key) + " " + line->text : "none";
    }
};

TEST_F(TextFiles, LinesAreFoundByTheOffsetAfterThem)
{
    // The four lines end at offsets 5, 6, 10 and 14.
    const auto file = Holding("one\r\n\ntwo\nlast");
    EXPECT_EQ(Show(file->First()), "5 one");
    EXPECT_EQ(Show(file->Next(5)), "6 ");
    EXPECT_EQ(Show(file->Last()), "14 last");
    EXPECT_EQ(Show(file->Next(14)), "none");
    EXPECT_EQ(Show(file->Previous(14)), "10 two");
    EXPECT_EQ(Show(file->Previous(5)), "none");
    EXPECT_EQ(Show(file->Locate(10)), "10 two");
    EXPECT_EQ(Show(file->Locate(9)), "none");
    EXPECT_EQ(Show(file->Locate(kNoKey)), "none");
    // Half of 14 is 7, which lies inside "two"; the answer is the line after it.
    EXPECT_EQ(Show(file->AtPercent(50)), "14 last");

    EXPECT_EQ(Show(Holding("")->First()), "none");
    EXPECT_EQ(Show(Holding("")->Last()), "none");
}

TEST_F(TextFiles, LongLinesHaveTheirLimits)
{
    // The keys are 2, 903, 905, 1906, 2907 and 4007. Reading backwards reaches a line of 900
    // characters but not one of 1000, and the last line is cut to 1023 characters or to 512,
    // depending on the call.
    const auto file = Holding("a\n" + std::string(900, 'b') + "\nc\n" + std::string(1000, 'd') + "\n" +
                              std::string(1000, 'e') + "\n" + std::string(1100, 'f'));
    EXPECT_EQ(file->Previous(905)->text, std::string(900, 'b'));
    EXPECT_EQ(Show(file->Previous(2907)), "none");
    EXPECT_EQ(file->Next(2907)->text.size(), 1023);
    EXPECT_EQ(file->Last()->text.size(), 512);
}

TEST_F(TextFiles, SearchFindsALineWhereverTheBlocksEnd)
{
    constexpr int kLines = 20'000;
    constexpr int kWidth = 12;
    std::string content;
    for (int line = 0; line < kLines; ++line)
        content += "Line " + std::to_string(100'000 + line) + "\n";
    const auto file = Holding(content);
    for (const int around : {3, 5461, 10922, 14539, kLines - 5}) {
        for (int line = around - 3; line <= around + 3; ++line) {
            const std::string text = "lINE " + std::to_string(100'000 + line);
            EXPECT_EQ(FindLine(*file, 0, {text}), (line + 1) * kWidth);
            EXPECT_EQ(FindLine(*file, file->Length(), {text, false, false}), (line + 1) * kWidth);
        }
    }
    EXPECT_FALSE(FindLine(*file, 0, {"line", true}));
    // A search that starts at a line's key skips that line, downwards here and upwards from the
    // end; but upwards from the first line, that line itself is found.
    EXPECT_FALSE(FindLine(*file, kWidth, {"100000"}));
    EXPECT_FALSE(FindLine(*file, file->Length(), {"119999", false, false}));
    EXPECT_EQ(FindLine(*file, kWidth, {"100000", false, false}), kWidth);

    const auto unbroken = Holding(std::string(200'000, 'x'));
    EXPECT_FALSE(FindLine(*unbroken, 0, {"y"}));
    EXPECT_FALSE(FindLine(*unbroken, 200'000, {"y", false, false}));
}

} // namespace
} // namespace twstatus
