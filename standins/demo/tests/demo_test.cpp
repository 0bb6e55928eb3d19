#include "platform/dos/files.h"
#include "platform/dos/site_check.h"
#include "platform/netware/bindery.h"
#include "standins/demo/demo.h"
#include "standins/site/builder.h"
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

using DemoSite = twtest::SiteTest;

/// Pat is no supervisor: the product's home is there to read, not to change, and its stored logins stay closed.
TEST_F(DemoSite, PatReadsTheProductButChangesNothingOfItAndOpensNoStoredLogin)
{
    demo::BuildSite();
    site::Server("FS1").LogIn("Pat.Demo");
    site::Server("FS3").LogIn("PAT");
    for (const char* server : {"FS1", "FS3"}) {
        const auto path = [&](std::string_view file) { return std::string(server) + "/SYS:TARNWELL\\" + file.data(); };
        SCOPED_TRACE(server);
        for (const char* file : {"DATABASE\\TWTAPE.DB", "DATABASE\\TWOBJECT.DB", "NLM\\DECKHUB.CFG"})
            EXPECT_TRUE(dos::Resolve(path(file))) << file;
        EXPECT_TRUE(dos::FindFiles(path("DATABASE\\*.DB")));

        EXPECT_EQ(dos::Resolve(path("DATABASE\\TWPASSWD.DB")).Error(), dos::kAccessDenied);
        for (const char* file : {"DATABASE\\TWTAPE.DB", "DATABASE\\TWPASSWD.DB", "TWCONFIG.INI", "NEW.TWS"})
            EXPECT_EQ(dos::Resolve(path(file), dos::Access::Write).Error(), dos::kAccessDenied) << file;
        EXPECT_FALSE(dos::DeleteFile(path("NLM\\DECKHUB.CFG")).Ok());
    }
}

} // namespace
