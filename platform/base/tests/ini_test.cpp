#include "platform/base/faults.h"
#include "platform/base/ini.h"
#include "testing/core/site_test.h"

using namespace base;

class Ini : public twtest::SiteTest {
protected:
    void Given(std::string_view content) { ASSERT_TRUE(SaveFile(path, content)); }

    const HostPath path = SiteDirectory() / "TEST.INI";
    const IniFile ini{path};
};

TEST_F(Ini, ReadsWithoutRegardToCaseBlanksOrQuotes)
{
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
    EXPECT_TRUE(ini.WriteInt("A", "Three", 3));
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
    EXPECT_FALSE(IniFile(SiteDirectory() / "missing" / "X.INI").WriteInt("A", "One", 2));
}

TEST_F(Ini, AFailedSaveIsToldUnlessItsCallerTellsIt)
{
    std::vector<std::pair<std::string, std::error_code>> told;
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
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].first, "C:\\WINDOWS\\TEST.INI");
    EXPECT_TRUE(IsDiskFull(told[0].second));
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
