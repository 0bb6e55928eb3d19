/*
 * Checks IniFile against real files: how sections and keys are found, that an edit leaves the
 * other lines alone, which failures are told, and how Unicode files are read and written back. A
 * test usually writes the file with Given, acts through IniFile and compares the whole file with
 * LoadFile, byte for byte. FailNext makes a save fail without any fault of the disk.
 */
#include "platform/base/faults.h"
#include "platform/base/ini.h"
#include "testing/core/site_test.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace base;
using namespace std::string_literals;

class Ini : public twtest::SiteTest {
protected:
    void Given(std::string_view content) { ASSERT_TRUE(SaveFile(path, content)); }

    // `ini` is built from this path, so the path comes first. The file need not exist then: the
    // tests write it later, and `ini` reads it when asked.
    const HostPath path = SiteDirectory() / "TEST.INI";
    const IniFile ini{path};
};

TEST_F(Ini, ReadsWithoutRegardToCaseBlanksOrQuotes)
{
    // The line behind the semicolon does not count, and "12px" gives 12. A word without digits
    // gives 0 and not the default, while Late lies in a second section of the same name, which is
    // not searched, and so gives the default 5.
    Given("[Main]\r\n;Size=1\r\n size = 12px \r\nName=\"a b\"\r\nWord=x\r\n[main]\r\nLate=1");
    EXPECT_EQ(ini.GetInt("MAIN", "Size", 5), 12);
    EXPECT_EQ(ini.GetInt("Main", "Word", 5), 0);
    EXPECT_EQ(ini.GetInt("Main", "Late", 5), 5);
    EXPECT_EQ(ini.GetString("Main", "name"), "a b");
}

TEST_F(Ini, AnEditKeepsEveryOtherLine)
{
    Given("; note\r\n[A]\r\nOne=1\nTwo = 2\r\n\r\n[B]\r\nLast=x");
    EXPECT_TRUE(ini.WriteString("a", "ONE", "first"));
    // The new key goes behind the last line of its section, before the blank line that parts it
    // from the next.
    EXPECT_TRUE(ini.WriteInt("A", "Three", 3));
    // The line break is taken out of the value, which could otherwise open a section of its own.
    EXPECT_TRUE(ini.WriteString("C", "Key", "x\r\n[Evil]"));
    EXPECT_EQ(LoadFile(path),
              "; note\r\n[A]\r\nOne=first\nTwo = 2\r\nThree=3\r\n\r\n[B]\r\nLast=x\r\n\r\n[C]\r\nKey=x[Evil]\r\n");
}

TEST_F(Ini, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    Given("[A]\r\nOne=1\r\n");
    FailNext("SaveFile");
    EXPECT_FALSE(ini.WriteInt("A", "One", 2));
    EXPECT_EQ(LoadFile(path), "[A]\r\nOne=1\r\n");
    // This fails without an injected fault, because the directory is not there.
    EXPECT_FALSE(IniFile(SiteDirectory() / "missing" / "X.INI").WriteInt("A", "One", 2));
}

TEST_F(Ini, AFailedSaveIsToldUnlessItsCallerTellsIt)
{
    std::vector<std::pair<std::string, std::error_code>> told;
    // The callback refers to the local `told`, so it is taken off again below, before the test
    // ends.
    OnUnsavedIni([&](const IniFile& file, std::error_code error) { told.emplace_back(file.Name(), error); });
    const IniFile named(path, FileAccess::AsBefore, "C:\\WINDOWS\\TEST.INI");
    EXPECT_TRUE(named.WriteInt("A", "One", 1));
    EXPECT_TRUE(named.WriteInt("A", "One", 1)); // unchanged, so nothing to save
    FailNext("SaveFile", ENOSPC);
    EXPECT_FALSE(named.WriteInt("A", "One", 2));
    FailNext("SaveFile", EACCES);
    EXPECT_FALSE(named.Quiet().WriteInt("A", "One", 3));
    EXPECT_FALSE(IniFile(path, FileAccess::ReadOnly).WriteInt("A", "One", 4));
    EXPECT_FALSE(IniFile({}).WriteInt("A", "One", 5));
    OnUnsavedIni({});

    EXPECT_EQ(ini.GetInt("A", "One", 0), 1);
    // Of the four failures two are told: the full disk and the read-only file. The quiet one and
    // the one without a path are not.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].first, "C:\\WINDOWS\\TEST.INI");
    EXPECT_TRUE(IsDiskFull(told[0].second));
    // This file was given no name to show, so it goes by its path.
    EXPECT_EQ(told[1].first, path.string());
    EXPECT_FALSE(IsDiskFull(told[1].second));
}

TEST_F(Ini, AnEditThatChangesNothingRemovesWhatAKilledSaveLeft)
{
    Given("[A]\r\nOne=1\r\n");
    const HostPath left = HostPath(path).concat(kTemporarySuffix);
    ASSERT_TRUE(SaveFile(left, "[A]\r\nOne="));
    EXPECT_TRUE(ini.WriteInt("A", "One", 1));
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST_F(Ini, TwoEditsAtOnceKeepBoth)
{
    Given("[A]\r\n");
    std::mutex mutex;
    std::condition_variable changed;
    bool otherChanged = false;
    std::thread other;
    // The second edit starts while the first is between reading and saving. If it did not wait,
    // both would start from the same text, and the later save would drop the key of the other.
    EXPECT_TRUE(ini.Edit([&](IniText& text) {
        text.Set("A", "One", "1");
        other = std::thread([&] {
            EXPECT_TRUE(ini.Edit([&](IniText& otherText) {
                otherText.Set("A", "Two", "2");
                const std::scoped_lock lock(mutex);
                otherChanged = true;
                changed.notify_one();
            }));
        });
        // The other edit has read the file by now, unless it waits for this one.
        std::unique_lock lock(mutex);
        // The wait is expected to run out, since the other edit cannot go on before this one
        // returns; without a limit both would hang.
        changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return otherChanged; });
    }));
    // Only after this edit has returned can the other finish, so joining inside it would never
    // end.
    other.join();
    EXPECT_EQ(LoadFile(path), "[A]\r\nOne=1\r\nTwo=2\r\n");
}

TEST_F(Ini, UnicodeFilesAreReadBehindTheirMarkAndStayUnicode)
{
    const auto utf16 = [](std::u16string_view text, bool big) {
        std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : text) {
            // U+00E9 is split into 00 and E9, which are written as E9 00, or as 00 E9 when `big`
            // is set.
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            bytes += big ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"\xEF\xBB\xBF[Job]\r\nPeriod=9999\r\nName=M\xC3\xBCller\r\n",
         "\xEF\xBB\xBF[Job]\r\nPeriod=9999\r\nName=M\xC3\xBCller\r\nKey=\xC3\xA9\r\n"},
        {utf16(u"[Job]\r\nPeriod=9999\r\nName=Müller\r\n", false),
         utf16(u"[Job]\r\nPeriod=9999\r\nName=Müller\r\nKey=é\r\n", false)},
        {utf16(u"[Job]\r\nPeriod=9999\r\nName=Müller\r\n", true),
         utf16(u"[Job]\r\nPeriod=9999\r\nName=Müller\r\nKey=é\r\n", true)},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Given(before);
        EXPECT_EQ(ini.Read().Sections(), std::vector<std::string>{"Job"});
        EXPECT_EQ(ini.GetInt("Job", "Period", 7), 9999);
        // Values come out in Windows-1252 whatever the file holds: the letter is C3 BC in UTF-8,
        // FC 00 or 00 FC in UTF-16, and FC here.
        EXPECT_EQ(ini.GetString("Job", "Name"), "M\xFCller");
        EXPECT_TRUE(ini.WriteString("Job", "Key", "\xE9"));
        EXPECT_EQ(LoadFile(path), after);
    }
}

TEST_F(Ini, AFileThatCannotBeReadOrDecodedIsNotTakenForAnEmptyOne)
{
    // The read has to fall back to its default and the write has to be refused: an edit that went
    // on from an empty text would wipe out the file.
    const auto unchanged = [&](const std::string& reason) {
        SCOPED_TRACE(reason);
        const auto before = LoadFile(path);
        EXPECT_FALSE(ini.TryRead());
        EXPECT_EQ(ini.GetInt("Job", "Period", 7), 7);
        EXPECT_FALSE(ini.WriteString("Job", "Key", "x"));
        EXPECT_EQ(LoadFile(path), before);
    };
    // The suffix s keeps the NULs in the string. It has 13 bytes: the mark, five whole characters
    // and half of a sixth.
    Given("\xFF\xFE[\0J\0o\0b\0]\0\r"s);
    unchanged("an odd length of UTF-16");
    Given("\xEF\xBB\xBF[Job]\r\nName=M\xFCller\r\n");
    unchanged("no UTF-8 behind its mark");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    unchanged("a directory");
    std::filesystem::remove(path);
    // Root may read a file whatever its mode, so the case would not hold there.
    if (::geteuid() != 0) {
        Given("[Job]\r\nPeriod=9999\r\n");
        std::filesystem::permissions(path, std::filesystem::perms::none);
        unchanged("no right to read it");
    }

    // A file that is missing, in contrast to those above, does count as an empty one.
    EXPECT_TRUE(IniFile(SiteDirectory() / "MISSING.INI").TryRead());
    // The bytes A9 03 are U+03A9, the Greek capital omega, which Windows-1252 lacks. It can be
    // shown as a question mark, but must not be saved as one.
    Given("\xFF\xFE[\0J\0o\0b\0]\0\r\0\n\0N\0=\0\xA9\x03"s);
    EXPECT_EQ(ini.GetString("Job", "N"), "?");
    EXPECT_FALSE(ini.WriteString("Job", "Key", "x")) << "a character that the code page lacks would be lost";
}
