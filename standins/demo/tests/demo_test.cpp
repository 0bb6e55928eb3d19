#include "platform/dos/files.h"
#include "platform/dos/site_check.h"
#include "platform/netware/bindery.h"
#include "testing/core/site_test.h"

#include <QProcess>

namespace {

using Mksite = twtest::SiteTest;

int RunMksite()
{
    return QProcess::execute(base::FindProgram("mksite")->c_str(), {base::SiteDirectory().c_str()});
}

TEST_F(Mksite, MakesTheDemoSiteOnlyInAnEmptyDirectory)
{
    EXPECT_EQ(RunMksite(), 1);
    ASSERT_EQ(remove_all(base::SiteDirectory() / "workstation"), 3);
    ASSERT_EQ(RunMksite(), 0);

    EXPECT_EQ(dos::MissingSiteMessage(), std::nullopt);
    const nw::ConnectionStatus primary = *nw::GetConnectionStatus(*nw::GetPrimaryConnectionID());
    EXPECT_EQ(primary.server + '/' + primary.user, "FS1/ADMIN");
    EXPECT_EQ(*dos::ReadFile("FS2/SYS:\\PUBLIC\\TARNWELL.HOM"), "SYS:\\TARNWELL");
    EXPECT_TRUE(dos::Exists(*dos::ReadFile("FS1/SYS:\\PUBLIC\\DECKHUB.HOM") + "\\DATABASE"));

    const base::HostPath secrets = *dos::Resolve("C:\\WINDOWS\\TWSNAPIN.INI");
    EXPECT_THAT(*base::LoadFile(secrets), testing::ContainsRegex("QueueServerPassword=[A-Z]{10}\r"));
    EXPECT_EQ(status(secrets).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const nw::Connection fs3 = nw::AttachToFileServer("FS3").connection;
    EXPECT_EQ(nw::LoginToFileServer(fs3, "SUPERVISOR", ""), nw::kWrongPassword);
    EXPECT_EQ(nw::LoginToFileServer(fs3, "SUPERVISOR", "DEMO"), nw::kOk);
}

} // namespace
