#include "unitdesk/testing/server_window_test.h"

namespace unitdesk {
namespace {

using DriveDialogs = ServerWindowTest;

TEST_F(DriveDialogs, EjectGoesToTheDriveOrToItsChanger)
{
    StartOnDemoServer();
    const auto confirm = [](Dialog& dialog) { dialog.Ok(); };

    Select(Drive(5));
    user.Run(Command::Eject, confirm, Succeeded(Text::ResultEject));
    EXPECT_EQ(tapeServer.LastRequest(), Request(8, "05"));
    EXPECT_THAT(ChildrenOf(Drive(5)), testing::IsEmpty());

    Select(Drive(2));
    user.Run(Command::Eject, confirm, Succeeded(Text::ResultUnload));
    EXPECT_EQ(tapeServer.LastRequest(), Request(17, "01 02 FFFFFFFF"));
}

} // namespace
} // namespace unitdesk
