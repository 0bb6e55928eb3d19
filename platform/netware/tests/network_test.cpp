#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/netware/network_database.h"
#include "platform/netware/semaphores.h"
#include "standins/site/builder.h"
#include "testing/core/disk_waits.h"
#include "testing/core/full_disk.h"
#include "testing/core/site_test.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace nw {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Another program on the site. It does its work and then stands still until it is killed.
class OtherProcess {
public:
    // The parent leaves the constructor only when the child has stopped or ended, so whatever the
    // child did before stop() is in place by then. The child never leaves it: _exit keeps it from
    // running the rest of the test.
    explicit OtherProcess(const std::function<void(void (*stop)())>& work) : process_(::fork())
    {
        if (process_ == 0) {
            // The stack of a stopped process is not unwound, so semaphores and transactions held
            // inside `work` stay open until the kill.
            work([] { ::raise(SIGSTOP); });
            ::_exit(0);
        }
        ::waitpid(process_, nullptr, WUNTRACED);
    }

    ~OtherProcess()
    {
        // Without WUNTRACED a stopped child counts as unchanged and waitpid gives 0, so it is
        // killed. A child that has already ended is reaped by this first call. The second waitpid
        // makes sure that the killed one is gone before the test goes on.
        if (::waitpid(process_, nullptr, WNOHANG) == 0 && ::kill(process_, SIGKILL) == 0)
            ::waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_;
};

// Members are initialised in the order of their declaration, so `fs1` must stay above
// `connection`. LogIn without a name logs in the supervisor.
class Network : public twtest::SiteTest {
protected:
    const site::Server fs1 = site::AddServer("FS1").AddUser("PAT", "secret").LogIn();
    const Connection connection = fs1.Connection();
    const Object queue{"WQ", ObjectType::Queue};
};

TEST_F(Network, AttachTellsWhyItFails)
{
    site::AddServer("FS2").SetClockOffset(90s);
    site::AddServer("FS3");
    site::AddServer("FAR").SetReachable(false);
    // FS1 holds one of the two slots. FAR and NONE fail without using the other, FS2 gets it, and
    // FS3 finds none left.
    console::SetConnectionSlots(2);

    // The name matches in any case, and a second attachment hands back the connection that exists
    // already.
    EXPECT_EQ(AttachToFileServer("fs1").code, 0x8800);
    EXPECT_EQ(AttachToFileServer("fs1").connection, connection);
    EXPECT_EQ(AttachToFileServer("FAR").code, 0x8808);
    EXPECT_EQ(AttachToFileServer("NONE").code, kUnknownServer);
    const Attachment second = AttachToFileServer("FS2");
    EXPECT_TRUE(second.IsNew());
    EXPECT_EQ(AttachToFileServer("FS3").code, 0x883F);

    EXPECT_EQ(GetConnectionStatus(connection)->flags, kLoggedIn | kPrimary);
    EXPECT_EQ(GetConnectionStatus(second.connection)->flags, 0);
    // Exact equality holds only while the clock that base::Now reads stands still between the two
    // calls.
    EXPECT_EQ(*GetFileServerDateAndTime(second.connection), base::Now().addSecs(90));
    EXPECT_EQ(DetachFromFileServer(second.connection), kOk);
    EXPECT_THAT(*GetConnectionList(), ElementsAre(connection));

    base::FailNext("GetConnectionList", 0x89FC);
    EXPECT_EQ(GetConnectionList().Error(), kNoSuchObject);
}

TEST_F(Network, LoginChecksThePasswordAndLimitsWhatTheUserMayDo)
{
    EXPECT_EQ(*GetBinderyAccessLevel(connection), kSupervisorLevel);
    // A failed login also ends the supervisor's login on that connection. The user left is
    // anonymous and cannot even see that PAT exists.
    EXPECT_EQ(LoginToFileServer(connection, "PAT", "wrong"), kWrongPassword);
    EXPECT_EQ(*GetBinderyAccessLevel(connection), kAnonymousLevel);
    EXPECT_EQ(GetObjectID(connection, {"PAT"}).Error(), kNoSuchObject);

    // Name and password match in any case, but the status shows the name as it was stored.
    EXPECT_EQ(LoginToFileServer(connection, "pat", "SECRET"), kOk);
    EXPECT_EQ(GetConnectionStatus(connection)->user, "PAT");
    EXPECT_EQ(CreateObject(connection, {"EVE"}, 0x31), kNoObjectCreateRight);
    EXPECT_EQ(ChangeObjectPassword(connection, {"SUPERVISOR"}, "", "mine"), kNoPropertyWriteRight);
    EXPECT_EQ(CreateDirectory(connection, "SYS:PUBLIC\\X"), kNoCreateRight);
    EXPECT_EQ(AddTrusteeToDirectory(connection, "SYS:", fs1.UserId("PAT"), 255), kNoModifyRight);
    // Lowering the whole file first makes the search find the password in whatever case it might
    // have been written.
    EXPECT_THAT(base::ToLower(*base::LoadFile(NetworkFile())), Not(HasSubstr("secret")));
}

TEST_F(Network, EveryBinderyShowsTheAdvertisements)
{
    site::AddServer("FS2").RunTapeServer();
    // The scans below run without a login and ask only FS1, yet they must find FS2 and its tape
    // server.
    LogoutFromFileServer(connection);

    const Object first = *ScanObject(connection, "*", ObjectType::FileServer);
    // The id of the last hit continues the scan behind it. After FS2 nothing is left, which gives
    // 0x89FC.
    const Object second = *ScanObject(connection, "*", ObjectType::FileServer, first.id);
    EXPECT_EQ(first.name + second.name, "FS1FS2");
    EXPECT_EQ(ScanObject(connection, "*", ObjectType::FileServer, second.id).Error(), 0x89FC);
    const Object tapeServer = *ScanObject(connection, "ts@*", ObjectType::TapeServer);
    EXPECT_EQ(*ReadPropertyValue(connection, tapeServer, "NET_ADDRESS"),
              *ReadPropertyValue(connection, second, "NET_ADDRESS"));
}

TEST_F(Network, RepeatedSetUpGivesTheCodesForAlreadyThere)
{
    const Object server{"QS", ObjectType::QueueServer};
    // A braced list is evaluated from left to right, so the object exists before its password is
    // set and the queue before its property and set are used. The codes come out in the same
    // order.
    const auto setUp = [&] {
        return std::vector{CreateObject(connection, server, 0x31),
                           ChangeObjectPassword(connection, server, "", "word"),
                           CreateQueue(connection, queue, "SYS:SYSTEM").Error(),
                           CreateProperty(connection, queue, "Q_PRIORITY", PropertyKind::Item, 0x31),
                           AddObjectToSet(connection, queue, "Q_SERVERS", server),
                           CreateDirectory(connection, "SYS:home")};
    };
    EXPECT_THAT(setUp(), Each(kOk));
    EXPECT_THAT(setUp(), ElementsAre(0x89EE, 0x89D7, 0x89EE, 0x89ED, 0x89E9, 0x89FF));

    EXPECT_EQ(WritePropertyValue(connection, queue, "Q_PRIORITY", 1, base::AsBytes("1")), kOk);
    // One byte was written, but a segment is always read back as 128 bytes.
    EXPECT_THAT(*ReadPropertyValue(connection, queue, "Q_PRIORITY"), AllOf(SizeIs(128), Contains('1')));
    EXPECT_EQ(ReadPropertyValue(connection, queue, "Q_PRIORITY", 2).Error(), kNoSuchSegment);

    const ObjectId id = *GetObjectID(connection, server);
    // Another case and a leading backslash still name the directory that was made as "SYS:home".
    // The rights 251 are 0xFB, each named right of volumes.h added up.
    EXPECT_EQ(AddTrusteeToDirectory(connection, "sys:\\Home", id, 251), kOk);
    EXPECT_THAT(*ScanObjectTrusteePaths(connection, id, "SYS"), ElementsAre(FieldsAre(id, "SYS:HOME", 251)));
    // Deleting an object must take its trustee assignments along, or its id would still be listed.
    EXPECT_EQ(DeleteObject(connection, server), kOk);
    EXPECT_THAT(*ScanObjectTrusteePaths(connection, id, "SYS"), IsEmpty());
}

TEST_F(Network, OnlyAQueuesUsersSubmitJobs)
{
    const ObjectId id = *CreateQueue(connection, queue, "SYS:SYSTEM");
    // The supervisor submits this job, so it is not PAT's to remove further down.
    const std::uint32_t first = *SubmitQueueJob(connection, id, {.description = "First", .content = {1, 2}});
    fs1.LogIn("PAT");
    EXPECT_EQ(SubmitQueueJob(connection, id, {}).Error(), kNoQueueRight);

    // Membership counts from the next call on, without a new login.
    console::AddToSet(id, "Q_USERS", fs1.UserId("PAT"));
    EXPECT_EQ(RemoveQueueJob(connection, id, *SubmitQueueJob(connection, id, {})), kOk);
    EXPECT_EQ(RemoveQueueJob(connection, id, first), kNoJobRight);
    const auto jobs = *GetQueueJobs(connection, id);
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_THAT(jobs[0].content, ElementsAre(1, 2));
    EXPECT_EQ(jobs[0].entryTime, base::Now());
}

TEST_F(Network, ASemaphoreLastsWhileItIsHeld)
{
    // The temporary is destroyed at the end of the statement. It was the only holder, so the
    // semaphore vanishes with it.
    EXPECT_EQ(Semaphore::Open(connection, "W60State")->OpenCount(), 1);
    EXPECT_EQ(console::SemaphoreValue("FS1", "W60State"), std::nullopt);

    fs1.RunEngine(site::Engine::Paused);
    Semaphore state = *Semaphore::Open(connection, "W60State");
    // The value is 1 and the open count 2: the paused engine holds the semaphore as well. Wait
    // takes the value to 0, the second Wait times out, and Signal brings it back to 1. The
    // engine's hold keeps it there after Close.
    EXPECT_THAT(*state.Examine(), FieldsAre(1, 2));
    EXPECT_EQ(state.Wait(), kOk);
    EXPECT_EQ(state.Wait(), kTimedOut);
    EXPECT_EQ(state.Signal(), kOk);
    EXPECT_EQ(state.Close(), kOk);
    EXPECT_EQ(console::SemaphoreValue("FS1", "W60State"), 1);
}

TEST_F(Network, SemaphoresWaitForNoDiskButTheRestOfTheNetworkDoes)
{
    fs1.RunEngine(site::Engine::Paused);
    // The inner block ends before the count is read, so closing the semaphores is measured too.
    const twtest::DiskWaits semaphores;
    {
        Semaphore state = *Semaphore::Open(connection, "W60State");
        EXPECT_EQ(state.Signal(), kOk);
        EXPECT_THAT(*state.Examine(), FieldsAre(2, 2));
        EXPECT_EQ(Semaphore::Open(connection, "Other", 3)->OpenCount(), 1);
    }
    EXPECT_EQ(semaphores.Count(), 0);

    const twtest::DiskWaits logout;
    EXPECT_EQ(LogoutFromFileServer(connection), kOk);
    EXPECT_GT(logout.Count(), 0);
}

TEST_F(Network, TheServersStartAgainWithTheMachineOrANewNetwork)
{
    fs1.RunEngine(site::Engine::Paused);
    Semaphore state = *Semaphore::Open(connection, "W60State");
    EXPECT_EQ(state.Signal(), kOk);
    // Held open here with the value 7, so that a server which has just started can be told by its
    // lack of "S".
    const auto other = Semaphore::Open(connection, "S", 7);

    // A process with a runtime directory of its own sees servers that have just started.
    const QTemporaryDir runtime;
    const auto startAgain = [&] {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const auto started = Semaphore::Open(connection, "W60State");
        // The value must be 1 again, not the 2 that the parent's Signal left.
        const bool fresh = started && started->OpenCount() == 2 && started->Examine()->value == 1 &&
                           !console::SemaphoreValue("FS1", "S");
        std::_Exit(fresh ? 0 : 1);
    };
    // The fast style forks without starting the program anew, so the child keeps the connection
    // and the semaphores set up above.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(startAgain(), ExitedWithCode(0), "");
    EXPECT_THAT(*state.Examine(), FieldsAre(2, 2));

    // With the file gone, AddServer begins another network. The count of 1 shows that neither the
    // engine nor `state` carries over.
    remove(NetworkFile());
    const Connection anew = site::AddServer("FS1").LogIn().Connection();
    EXPECT_EQ(Semaphore::Open(anew, "W60State")->OpenCount(), 1);
}

TEST_F(Network, AFullDiskIsToldAndChangesNothing)
{
    fs1.RunEngine(site::Engine::Paused);
    Semaphore state = *Semaphore::Open(connection, "W60State");
    {
        // The disk is full only within this block. The checks after it show that the failed Open
        // did not raise the count, the failed Signal did not raise the value, and the failed
        // logout left the login.
        const twtest::FullDisk full;
        EXPECT_EQ(Semaphore::Open(connection, "W60State").Error(), kInsufficientSpace);
        EXPECT_EQ(state.Signal(), kInsufficientSpace);
        EXPECT_EQ(LogoutFromFileServer(connection), kInsufficientSpace);
    }
    EXPECT_THAT(*state.Examine(), FieldsAre(1, 2));
    EXPECT_TRUE(GetConnectionStatus(connection)->Has(kLoggedIn));
}

TEST_F(Network, ProcessesSeeEachOthersLoginAndSemaphore)
{
    // Built in place, since the destructor of a temporary would kill the child at once. The
    // optional lets reset() choose the moment of the kill.
    std::optional<OtherProcess> other(std::in_place, [&](auto stop) {
        LoginToFileServer(connection, "PAT", "secret");
        const auto held = Semaphore::Open(connection, "S", 7);
        stop();
    });
    EXPECT_EQ(GetConnectionStatus(connection)->user, "PAT");
    // Opening an existing semaphore keeps its value, here the other process's 7.
    const Semaphore mine = *Semaphore::Open(connection, "S");
    EXPECT_THAT(*mine.Examine(), FieldsAre(7, 2));
    // The killed process never closed its semaphore, yet its hold must go: the count falls from 2
    // to 1.
    other.reset();
    EXPECT_THAT(*mine.Examine(), FieldsAre(7, 1));
}

TEST_F(Network, AProcessKilledInMidWriteLeavesTheOldState)
{
    // The unnamed object dies at the end of this statement, so the child is killed inside its open
    // transaction before the checks run.
    OtherProcess([&](auto stop) {
        Transact([&](sql::Database& database) {
            // With so small a cache the changes reach the files before they are committed.
            database.ExecuteScript("PRAGMA cache_size = 1; PRAGMA live.cache_size = 1");
            const auto held = Semaphore::Open(connection, "S", 5);
            DetachFromFileServer(connection);
            console::SetProperty(fs1.UserId(), "LARGE", base::Bytes(1'000'000, 1));
            stop();
        });
    });
    // The read also needs the connection that the child detached, so this code shows that both
    // changes were undone.
    EXPECT_EQ(ReadPropertyValue(connection, {"SUPERVISOR"}, "LARGE").Error(), kNoSuchProperty);
    EXPECT_EQ(console::SemaphoreValue("FS1", "S"), std::nullopt);
}

TEST_F(Network, ADamagedOrMissingFileGivesACode)
{
    std::ofstream(NetworkFile()) << std::string(5000, 'x');
    EXPECT_EQ(GetConnectionList().Error(), kClientFailure);
    EXPECT_EQ(AttachToFileServer("FS1").code, kClientFailure);
    remove(NetworkFile());
    // A missing file must give a code and must not be made anew, as HasNetwork then confirms.
    EXPECT_EQ(LoginToFileServer(connection, "PAT", "secret"), kClientFailure);
    EXPECT_FALSE(HasNetwork());
}

} // namespace
} // namespace nw
