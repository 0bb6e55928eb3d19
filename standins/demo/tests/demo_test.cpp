/*
 * Runs mksite, which makes the demo site, as a process of its own and checks what is on disk after
 * it succeeds, refuses, fails or is killed. MksiteStopped starts from an empty site directory and
 * also watches the parent, where a run works in a directory named .mksite-PID-site.
 * dos::MissingSiteMessage is the second witness: it has no message once the site is whole and
 * otherwise says what is wrong and which command helps. The last test builds the site in its own
 * process instead and tries what an ordinary user can open or change.
 */
#include "platform/dos/files.h"
#include "platform/dos/site_check.h"
#include "platform/netware/bindery.h"
#include "standins/demo/demo.h"
#include "standins/site/builder.h"
#include "testing/core/kill_at.h"
#include "testing/core/site_test.h"
#include "testing/core/small_disk.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Mksite = twtest::SiteTest;

// Gives mksite's exit code. QProcess::execute answers -2 for a program that cannot start and -1
// for one that crashes, so neither is mistaken for the 1 of a refusal.
int RunMksite()
{
    return QProcess::execute(base::FindProgram("mksite")->c_str(), {base::SiteDirectory().c_str()});
}

TEST_F(Mksite, MakesTheDemoSiteOnlyInAnEmptyDirectory)
{
    // The fixture has already put a workstation into the directory, so it is not empty and mksite
    // must refuse it.
    EXPECT_EQ(RunMksite(), 1);
    // remove_all counts the directory itself, so 3 means workstation and two entries below it.
    // Another number shows that the refused run changed something there.
    ASSERT_EQ(remove_all(base::SiteDirectory() / "workstation"), 3);
    ASSERT_EQ(RunMksite(), 0);

    EXPECT_EQ(dos::MissingSiteMessage(), std::nullopt);
    const nw::ConnectionStatus primary = *nw::GetConnectionStatus(*nw::GetPrimaryConnectionID());
    EXPECT_EQ(primary.server + '/' + primary.user, "FS1/ADMIN");
    EXPECT_EQ(*dos::ReadFile("FS2/SYS:\\PUBLIC\\TARNWELL.HOM"), "SYS:\\TARNWELL");
    EXPECT_TRUE(dos::Exists(*dos::ReadFile("FS1/SYS:\\PUBLIC\\DECKHUB.HOM") + "\\DATABASE"));

    const base::HostPath secrets = *dos::Resolve("C:\\WINDOWS\\TWSNAPIN.INI");
    EXPECT_THAT(*base::LoadFile(secrets), testing::ContainsRegex("QueueServerPassword=[A-Z]{10}\r"));
    // Compares the whole set of permissions, so a right for the group or for others fails the test
    // as well.
    EXPECT_EQ(status(secrets).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const nw::Connection fs3 = nw::AttachToFileServer("FS3").connection;
    EXPECT_EQ(nw::LoginToFileServer(fs3, "SUPERVISOR", ""), nw::kWrongPassword);
    EXPECT_EQ(nw::LoginToFileServer(fs3, "SUPERVISOR", "DEMO"), nw::kOk);
}

// Exit code of a child that could not set up its kill or start mksite. It differs from the 0 and 1
// that the tests expect of mksite itself.
constexpr int kNotKilled = 99;

class MksiteStopped : public twtest::SiteTest {
protected:
    // The members below are initialised before this body runs, so site is already set. Without the
    // workstation the directory is empty, as mksite demands.
    MksiteStopped() { remove_all(site / "workstation"); }

    /// What the directory that holds the site holds.
    std::vector<std::string> Beside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(site.parent_path()))
            names.push_back(entry.path().filename());
        // A directory is listed in no fixed order; sorting lets the tests compare with fixed
        // lists.
        std::ranges::sort(names);
        return names;
    }

    static bool HasFirstServer(const std::string& name)
    {
        // With an error code, a directory that mksite moves or removes during the look counts as
        // false instead of throwing.
        std::error_code error;
        return exists(base::SiteDirectory().parent_path() / name / "servers" / "FS1", error);
    }

    const base::HostPath site = base::SiteDirectory();
    const std::string mksite = base::FindProgram("mksite")->string();
};

// The filter speaks the system calls of x86-64 by number.
#if defined(__x86_64__)
TEST_F(MksiteStopped, AKillAtAnyMomentLeavesWhatTheCommandThatTheProgramsNameMakesWhole)
{
    struct Stop {
        const char* name;
        std::optional<twtest::Call> call; ///< none: once the first server is there
    };
    // A rename can reach the kernel through three different calls, so the filter has to know them
    // all. The last stop has no call and is killed from outside by the loop below.
    const Stop stops[] = {
        {"first fsync", twtest::Call{"fsync", {SYS_fsync}}},
        {"first rename", twtest::Call{"rename", {SYS_rename, SYS_renameat, SYS_renameat2}}},
        {"half way", std::nullopt},
    };
    EXPECT_THAT(dos::MissingSiteMessage()->toStdString(), HasSubstr(mksite + " \""));
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        QProcess run;
        // The modifier runs in the child between fork and exec, so the filter binds mksite and not
        // the test. If it cannot be set, the child exits normally with 99 and the check for
        // CrashExit below fails.
        if (stop.call)
            run.setChildProcessModifier([&] {
                if (!twtest::KillAt(*stop.call))
                    std::_Exit(kNotKilled);
            });
        run.start(mksite.c_str(), {site.c_str()});
        ASSERT_TRUE(run.waitForStarted());
        // Looks about once a millisecond, up to 30,000 times. It searches all directories beside
        // the site, as the first server appears in mksite's working directory under a name with
        // its process id.
        for (int wait = 0; !stop.call && wait < 30'000 && !std::ranges::any_of(Beside(), HasFirstServer); ++wait)
            ::usleep(1000);
        if (!stop.call)
            ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
        ASSERT_TRUE(run.waitForFinished(60'000));
        ASSERT_EQ(run.exitStatus(), QProcess::CrashExit) << "mksite ended before it could be killed";

        const auto message = dos::MissingSiteMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_THAT(message->toStdString(),
                    AllOf(HasSubstr("not finished"), HasSubstr(mksite + " \"" + site.string() + '"')));
        // The same command, given again, has to recover by itself: it makes the whole site and
        // clears away what the killed run left, so only "site" remains beside it. One more run
        // then meets a full directory and refuses.
        ASSERT_EQ(RunMksite(), 0);
        EXPECT_EQ(dos::MissingSiteMessage(), std::nullopt);
        EXPECT_TRUE(dos::Exists("FS2/SYS:TARNWELL\\NIGHTLY.TWS")) << "the last part of the site is missing";
        EXPECT_THAT(Beside(), ElementsAre("site"));
        EXPECT_EQ(RunMksite(), 1);
        // The next is made in a directory that is not there yet.
        remove_all(site);
    }
}
#endif

TEST_F(MksiteStopped, KeepsWhatItDidNotMakeAndRemovesOnlyWhatAStoppedRunLeftBesideTheSite)
{
    // A child that has ended and been waited for supplies a process id that no running mksite has,
    // so a directory with that id counts as left behind.
    const pid_t ended = ::fork();
    if (ended == 0)
        std::_Exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string stopped = ".mksite-" + std::to_string(ended) + "-site";
    // Each of these misses one condition for removal: the process still runs, the site's name is
    // another or merely starts the same, the id is no number, or the name has nothing to do with
    // mksite. All must survive.
    std::vector<std::string> beside = {
        ".mksite-" + std::to_string(::getpid()) + "-site", // of a run that goes on
        ".mksite-" + std::to_string(ended) + "-other",     // of another site
        ".mksite-" + std::to_string(ended) + "-site-2",    ".mksite-x-site", "notes",
    };
    for (const std::string& name : beside)
        create_directories(site.parent_path() / name / "servers");
    // The user's own files include one called UNFINISHED, the name that also marks an unfinished
    // site. It must neither be removed nor change the answer that the directory is not empty.
    create_directories(site / "notes");
    for (const char* file : {"thesis.txt", "notes/todo.txt", "UNFINISHED"})
        ASSERT_TRUE(base::SaveFile(site / file, "mine"));
    create_directories(site.parent_path() / stopped / "servers");

    // Started by hand because RunMksite passes the error output on to the console, where the test
    // could not read it.
    QProcess run;
    run.start(mksite.c_str(), {site.c_str()});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_THAT(run.readAllStandardError().toStdString(),
                HasSubstr("cannot make a site in " + site.string() + ": it is not an empty directory"));
    EXPECT_THAT(dos::MissingSiteMessage()->toStdString(),
                AllOf(HasSubstr("only in an empty directory"), HasSubstr(mksite + " DIRECTORY")));
    for (const char* file : {"thesis.txt", "notes/todo.txt", "UNFINISHED"})
        EXPECT_EQ(base::LoadFile(site / file), "mine") << file;

    for (const char* file : {"thesis.txt", "notes", "UNFINISHED"})
        remove_all(site / file);
    // The refused run has left the stopped one's directory alone; the successful run below removes
    // it.
    EXPECT_THAT(Beside(), testing::Contains(stopped));
    ASSERT_EQ(RunMksite(), 0);
    for (const std::string& name : beside)
        EXPECT_TRUE(exists(site.parent_path() / name / "servers")) << name;
    // The full comparison also proves that the stopped run's directory is gone, since it is not in
    // this list.
    beside.push_back("site");
    std::ranges::sort(beside);
    EXPECT_EQ(Beside(), beside);
}

TEST_F(MksiteStopped, ASiteThatAnEarlierMksiteMarkedUnfinishedIsNotOpened)
{
    ASSERT_EQ(RunMksite(), 0);
    EXPECT_EQ(dos::MissingSiteMessage(), std::nullopt);
    // The marker alone makes a site that was whole a moment ago count as unfinished.
    ASSERT_TRUE(base::SaveFile(site / "UNFINISHED", ""));
    EXPECT_THAT(dos::MissingSiteMessage()->toStdString(),
                AllOf(HasSubstr("not finished"), HasSubstr("Remove that directory"), HasSubstr(mksite + " \"")));
}

TEST_F(MksiteStopped, NamesAMountedFileSystemThatItCannotMoveTheSiteOnto)
{
    const base::HostPath disk = site.parent_path() / "disk";
    const base::HostPath said = site / "said";
    // The outcome comes back as a number: 0 if mksite exited with 1 and left the disk empty,
    // otherwise 1. No value means that nothing could be mounted, and the test is skipped.
    const auto answer = twtest::OnSmallDisk(disk, {}, [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            // The file lies outside the small disk, so it can be read afterwards. O_CLOEXEC closes
            // this descriptor at exec, but the copy that dup2 makes as standard error stays open
            // for mksite.
            const int output = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(output, STDERR_FILENO);
            ::execl(mksite.c_str(), mksite.c_str(), disk.c_str(), nullptr);
            std::_Exit(kNotKilled);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 1 && is_empty(disk) ? 0 : 1;
    });
    if (!answer)
        GTEST_SKIP() << "no disk can be mounted here";
    EXPECT_EQ(answer, 0);
    EXPECT_THAT(base::LoadFile(said).value_or(""),
                HasSubstr(disk.string() + ": it is the top of a mounted file system"));
    EXPECT_THAT(Beside(), ElementsAre("disk", "site"));
}

TEST_F(MksiteStopped, AFileSizeLimitIsNamedAsAFullDiskAndLeavesTheDirectoryEmpty)
{
    QProcess run;
    run.setChildProcessModifier([] {
        // A write past 8192 bytes in one file now fails, which stands in for a full disk without
        // mounting one.
        const rlimit limit{.rlim_cur = 8192, .rlim_max = 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // An ignored signal stays ignored across exec, so the default is restored here. That
        // default kills the process, and NormalExit below therefore shows that mksite deals with
        // SIGXFSZ itself.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    run.start(mksite.c_str(), {site.c_str()});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_THAT(run.readAllStandardError().toStdString(), HasSubstr("the disk is full"));
    EXPECT_TRUE(is_empty(site));
    EXPECT_THAT(Beside(), ElementsAre("site"));
}

using DemoSite = twtest::SiteTest;

/// Pat is no supervisor: the product's home is there to read, not to change, and its stored logins stay closed.
TEST_F(DemoSite, PatReadsTheProductButChangesNothingOfItAndOpensNoStoredLogin)
{
    demo::BuildSite();
    site::Server("FS1").LogIn("Pat.Demo");
    site::Server("FS3").LogIn("PAT");
    for (const char* server : {"FS1", "FS3"}) {
        // Appends file.data(), which reads up to a null character, so pass whole literals and no
        // part of a longer string.
        const auto path = [&](std::string_view file) { return std::string(server) + "/SYS:TARNWELL\\" + file.data(); };
        SCOPED_TRACE(server);
        for (const char* file : {"DATABASE\\TWTAPE.DB", "DATABASE\\TWOBJECT.DB", "NLM\\DECKHUB.CFG"})
            EXPECT_TRUE(dos::Resolve(path(file))) << file;
        EXPECT_TRUE(dos::FindFiles(path("DATABASE\\*.DB")));

        EXPECT_EQ(dos::Resolve(path("DATABASE\\TWPASSWD.DB")).Error(), dos::kAccessDenied);
        // NEW.TWS does not exist yet: creating a file must be denied just like changing one.
        for (const char* file : {"DATABASE\\TWTAPE.DB", "DATABASE\\TWPASSWD.DB", "TWCONFIG.INI", "NEW.TWS"})
            EXPECT_EQ(dos::Resolve(path(file), dos::Access::Write).Error(), dos::kAccessDenied) << file;
        EXPECT_FALSE(dos::DeleteFile(path("NLM\\DECKHUB.CFG")).Ok());
    }
}

} // namespace
