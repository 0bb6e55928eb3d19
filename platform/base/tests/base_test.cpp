/*
 * Pins down the byte-level behaviour of record readers and writers, text conversion, sort order,
 * the formatter and the timer. Tests that call SetDoubleByteSystem change a setting of the whole
 * process and leave it off at their end, since later tests would see it.
 */
#include "platform/base/bytes.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "testing/core/site_test.h"

#include <numeric>

using namespace base;
using namespace std::chrono_literals;

TEST(Record, ReadsLittleEndianAndNoticesAShortRecord)
{
    // Offsets 1 and 2 hold FE FF, which is 0xFFFE in little-endian order and so -2 as a signed
    // number.
    const Bytes record = twtest::Hex("01 FEFF 78563412 414243");
    const RecordReader in(record);
    EXPECT_EQ(in.I16(1), -2);
    EXPECT_EQ(in.U32(3), 0x12345678u);
    EXPECT_EQ(in.Text(7, 3), "ABC");
    EXPECT_TRUE(in.Ok());
    // Four bytes from offset 7 would end at 11, but the record has 10, so the read gives 0.
    EXPECT_EQ(in.U32(7), 0u);
    // SIZE_MAX + 2 wraps round to 1, so a bounds check that simply adds the two would let this
    // through.
    EXPECT_TRUE(in.Slice(SIZE_MAX, 2).empty());
    EXPECT_FALSE(in.Ok());
}

TEST(Record, WritingAnUnchangedTextKeepsTheBytesBehindIt)
{
    Bytes record = twtest::Hex("41 00 77 77 99");
    RecordWriter out(record);
    out.Text(0, 4, "A");
    EXPECT_EQ(record, twtest::Hex("41 00 77 77 99"));
    // The field is four bytes wide, so three characters and a NUL fit, and the 99 behind it stays.
    out.Text(0, 4, "BCDEF");
    EXPECT_EQ(record, twtest::Hex("42 43 44 00 99"));
    EXPECT_THROW(out.U16(4, 0), std::out_of_range);
}

TEST(Text, EveryByteSurvivesARoundTrip)
{
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    for (const bool doubleByte : {true, false}) {
        SetDoubleByteSystem(doubleByte);
        EXPECT_EQ(ToBytes(ToQString(bytes)), bytes);
        EXPECT_EQ(ToBytes(ToQString(bytes.substr(0x81))), bytes.substr(0x81));
    }
    EXPECT_EQ(ToQString("\x80\x9F\xE4"), QString("€Ÿä"));
    EXPECT_EQ(ToBytes(u"a→b"), "a?b");
    // The capital of the micro sign 0xB5 is a Greek letter outside the code page, so the byte
    // stays as it is.
    EXPECT_EQ(ToUpper("\xE4\xDF\xB5z"), "\xC4\xDF\xB5Z");
}

TEST(Text, ADoubleByteSystemHasShiftJis)
{
    SetDoubleByteSystem(true);
    EXPECT_EQ(ToBytes(u"日本ｱ\\~A"), "\x93\xFA\x96\x7B\xB1\\~A");
    // The second byte of the first character is 0x5C, the same as a backslash, so it must not be
    // taken for one.
    EXPECT_EQ(ToQString("\x83\\\x93\xFA"), QString("ソ日"));
    EXPECT_EQ(ToBytes(u"É😀¥"), "???");
    EXPECT_EQ(FromWindows1252("\x93\xFA"), QString("“ú"));
    // A lead byte without its trail stands for itself, and what is typed behind it must not join it.
    const QString leadByte = ToQString("\x83 ");
    EXPECT_EQ(leadByte.size(), 2);
    EXPECT_EQ(FindUnstorableCharacter(leadByte), leadByte.front().unicode());
    SetDoubleByteSystem(false);
}

TEST(Text, FindsTheFirstCharacterThatItsBytesWouldNotShow)
{
    // Each case gives the code page, the text and the first character to be reported, if any. A
    // typed question mark can be stored, though it also replaces what cannot.
    const std::tuple<bool, QString, std::optional<char32_t>> cases[] = {
        {false, "WEEK 1, ÉŒ€?", {}},
        {false,
         "A\x01"
         "B\tC",
         U'\x01'},
        {false, "A\x7F", U'\x7F'},
        {false, QString("A") + QChar(0x9D), U'\x9D'},
        {false, "AΩ😀", U'Ω'},
        {false, "A😀", U'😀'},
        {true, "日本ｱ①\\~?", {}},
        {true, "日É", U'É'},
        {true, "¥", U'¥'},
        {true, "日\t", U'\t'},
    };
    for (const auto& [doubleByte, text, unstorable] : cases) {
        SetDoubleByteSystem(doubleByte);
        EXPECT_EQ(FindUnstorableCharacter(text), unstorable) << text.toStdString();
    }
    SetDoubleByteSystem(false);
}

TEST(Text, HasOneFixedOrder)
{
    // "10" comes before "9" because characters are compared one by one, and "a" before "A" only
    // because case breaks the tie.
    const std::vector<std::string> ordered = {"", " 9", "_", "10", "9", "a", "A", "ab", "\xE4", "B", "c"};
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        EXPECT_EQ(Compare(ordered[i - 1], ordered[i]), -1) << ordered[i];
        EXPECT_EQ(Compare(ordered[i], ordered[i - 1]), 1) << ordered[i];
    }
    EXPECT_EQ(CompareIgnoringCase("Week", "WEEK"), 0);
}

TEST(Format, FollowsItsPattern)
{
    // Without the l an argument is cut to 16 bits: -604 becomes 0xFDA4, and 0xFFFFFDA4 with it.
    EXPECT_EQ(Format("%x %lX %04lX", -604, -604, 168), "fda4 FFFFFDA4 00A8");
    EXPECT_EQ(Format("%d %u %lu %02d|%2d|%03d", -1, -1, -1, 5, 5, -5), "-1 65535 4294967295 05| 5|-05");
    EXPECT_EQ(Format("%08.8s-%-4s|%.2s%c%%", "1A", std::string("x"), QString("abc"), '\xE4'), "0000001A-x   |ab\xE4%");
    EXPECT_EQ(GroupThousands(1234567), "1,234,567");
    EXPECT_EQ(GroupThousands(999), "999");
}

TEST(Format, NoPatternCanMisreadItsArguments)
{
    // The second %s finds no argument left and gives nothing, while %n and the lone percent sign
    // are printed as they stand.
    EXPECT_EQ(Format("%s %d %n %s%", 7, "x"), "7 x %n %");
    EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_LT(Format("%99999999999d", 1).size(), 2000u);
}

TEST(SystemClock, RunsATimerThatDestroysItself)
{
    auto timer = std::make_unique<Timer>();
    QEventLoop loop;
    timer->StartRepeating(1ms, [&] {
        // This destroys the timer while its own callback is still running, so the timer must not
        // be touched after the callback returns.
        timer.reset();
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(timer, nullptr);
}
