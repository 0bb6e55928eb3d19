#include "platform/desktop/launch.h"

#include <gmock/gmock.h>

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
