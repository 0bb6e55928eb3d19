/*
 * Checks that shell characters stay plain text, that names outside the suite start nothing, and
 * that a DOS path needs its file on the site.
 */
#include "platform/desktop/launch.h"

#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"

using namespace desktop;

TEST(Launching, SplitsACommandLineWithoutAShell)
{
    EXPECT_EQ(ParseCommandLine(R"(F:\PUBLIC\X.EXE  [Device~10] "a b" ;$(rm))"),
              (Launch{R"(F:\PUBLIC\X.EXE)", {"[Device~10]", "a b", ";$(rm)"}}));
}

TEST(Launching, StartsNothingOutsideTheSuite)
{
    for (const char* command : {"", "true", "/bin/true", "../../../../bin/true", ".."})
        EXPECT_EQ(WinExec(command), kFileNotFound) << command;
}

using LaunchingByPath = twtest::OperatorTest;

TEST_F(LaunchingByPath, NeedsTheFileToBeThere)
{
    site::AddServer("FS1").AddFile("SYS:PUBLIC\\A.EXE", "").LogIn();
    site::AddLocalFile("C:\\TOOLS\\A.EXE", "");
    // A.EXE makes the directory C:\TOOLS exist, so B.EXE there is a missing file (2), while
    // C:\OTHER is a missing path (3).
    const std::pair<const char*, int> cases[] = {
        {R"(c:\tools\a.exe Q:\NOWHERE\B)", kStarted}, {R"(C:\TOOLS\A)", kStarted},
        {R"(\\FS1\SYS\PUBLIC\A.EXE)", kStarted},      {R"(C:\TOOLS\B.EXE)", kFileNotFound},
        {R"(C:\OTHER\A.EXE)", kPathNotFound},         {R"(Q:\TOOLS\A.EXE)", kPathNotFound},
        {R"(\\FS2\SYS\PUBLIC\A.EXE)", kPathNotFound},
    };
    for (const auto& [command, result] : cases)
        EXPECT_EQ(WinExec(command), result) << command;
    // Three of the seven cases expect kStarted; a refused command must add no launch.
    EXPECT_EQ(launches.size(), 3);
}
