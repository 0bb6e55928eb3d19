#include "platform/dos/files.h"
#include "platform/dos/site_check.h"
#include "platform/netware/bindery.h"
#include "standins/demo/demo.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;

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

class MksiteStopped : public twtest::SiteTest {
protected:
    MksiteStopped() { remove_all(site / "workstation"); }

    const base::HostPath site = base::SiteDirectory();
    const std::string mksite = base::FindProgram("mksite")->string();
};

TEST_F(MksiteStopped, AKillLeavesASiteThatEveryoneKnowsIsUnfinishedAndTheNextRunMakesItAnew)
{
    EXPECT_THAT(dos::MissingSiteMessage()->toStdString(), HasSubstr(mksite + " \""));
    QProcess run;
    run.start(mksite.c_str(), {site.c_str()});
    ASSERT_TRUE(run.waitForStarted());
    // Once the first server is there, the site has its network but not all of its servers.
    for (int wait = 0; wait < 30'000 && !exists(site / "servers" / "FS1"); ++wait)
        ::usleep(1000);
    ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
    ASSERT_TRUE(run.waitForFinished());
    ASSERT_EQ(run.exitStatus(), QProcess::CrashExit) << "mksite ended before it could be killed";

    const auto message = dos::MissingSiteMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_THAT(message->toStdString(), AllOf(HasSubstr("not finished"), HasSubstr(mksite + " \"" + site.string())));
    ASSERT_EQ(RunMksite(), 0);
    EXPECT_EQ(dos::MissingSiteMessage(), std::nullopt);
    EXPECT_TRUE(dos::Exists("FS2/SYS:TARNWELL\\NIGHTLY.TWS")) << "the last part of the site is missing";
    EXPECT_EQ(RunMksite(), 1);
}

TEST_F(MksiteStopped, AFileSizeLimitIsNamedAsAFullDiskAndLeavesTheDirectoryEmpty)
{
    QProcess run;
    run.setChildProcessModifier([] {
        const rlimit limit{.rlim_cur = 8192, .rlim_max = 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    run.start(mksite.c_str(), {site.c_str()});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_THAT(run.readAllStandardError().toStdString(), HasSubstr("the disk is full"));
    EXPECT_TRUE(is_empty(site));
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
