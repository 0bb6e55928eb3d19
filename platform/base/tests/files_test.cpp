/*
 * Checks how files are saved when things go wrong: a save killed half way, two saves at once,
 * leftovers with another mode, and a disk without room. A save goes through a temporary file
 * beside the target, named with kTemporarySuffix, which is then renamed into place, so the tests
 * create and inspect that name themselves. Saves that may be killed or have to wait run in a
 * forked child, whose exit status tells the parent how they went.
 */
#include "platform/base/files.h"
#include "platform/base/unwritten.h"

#include "testing/core/full_disk.h"
#include "testing/core/kill_at.h"
#include "testing/core/site_test.h"
#include "testing/core/small_disk.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace base {
namespace {

using testing::ElementsAre;
using twtest::Call;

mode_t ModeOf(const HostPath& path)
{
    struct stat status {};
    // The mask drops the file type and keeps the permission bits. A path that is not there gives
    // 0, just like a file without any permission.
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class Files : public twtest::SiteTest {
protected:
    // The names are sorted because a directory is listed in no fixed order. The "C" that the tests
    // expect is there without their doing.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    // It must stay above `path`, which is built from it: members are initialised in the order of
    // their declaration.
    const HostPath directory = SiteDirectory() / "workstation";
    const HostPath path = directory / "TEST.INI";
};

// The filter speaks the system calls of x86-64 by number.
#if defined(__x86_64__)
TEST_F(Files, ASaveKilledAtAnyOfItsCallsLeavesTheOldFileAndNothingThatTheNextSaveKeeps)
{
    // Each step lists the system calls that may carry it out. If a save made none of them, it
    // would run to its end and fail the check for a signal below.
    const Call calls[] = {
        {"create", {SYS_openat}, true},
        {"lock", {SYS_flock}},
        {"truncate", {SYS_ftruncate}},
        {"write", {SYS_write, SYS_pwrite64, SYS_writev}},
        {"mode", {SYS_fchmod}},
        {"sync", {SYS_fsync, SYS_fdatasync}},
        {"rename", {SYS_rename, SYS_renameat, SYS_renameat2}},
    };
    const HostPath temporary = HostPath(path).concat(kTemporarySuffix);
    const std::string secret(100'000, 'x');
    ASSERT_TRUE(SaveFile(path, "[A]\r\nOne=1\r\n"));
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        // What a save that others may read was killed in; the owner's secret is saved over it.
        ASSERT_TRUE(SaveFile(temporary, "[A]\r\nOne=0\r\n"));
        // The mode is set outright, so that others may read the leftover whatever the umask is.
        ASSERT_EQ(::chmod(temporary.c_str(), 0644), 0);
        const pid_t saver = ::fork();
        // KillAt is called only in the child, so the parent is not hit. _Exit leaves without
        // running the exit handlers and flushing the buffers that the child has from its parent.
        if (saver == 0)
            std::_Exit(twtest::KillAt(call) && SaveFile(path, secret, FileAccess::OwnerOnly) ? 0 : 1);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
        // This holds for the rename too, so the kill has to strike before that call takes effect.
        EXPECT_EQ(LoadFile(path), "[A]\r\nOne=1\r\n");
        // Not a byte of it is ever to be read by others, even after the kill.
        if (LoadFile(temporary).value_or("").find('x') != std::string::npos)
            EXPECT_EQ(ModeOf(temporary), 0600);
        else
            EXPECT_THAT(LoadFile(temporary).value_or(""), testing::AnyOf("", "[A]\r\nOne=0\r\n"));

        // The next edit of the file takes it away, even one that changes nothing.
        RemoveUnfinishedSave(path);
        EXPECT_THAT(Listing(), ElementsAre("C", "TEST.INI"));
        ASSERT_TRUE(SaveFile(path, "[A]\r\nOne=2\r\n"));
        EXPECT_THAT(Listing(), ElementsAre("C", "TEST.INI"));
        // Puts the first content back, which the next round expects to find after its kill.
        ASSERT_TRUE(SaveFile(path, "[A]\r\nOne=1\r\n"));
    }
}

#endif

TEST_F(Files, ASavedFileTakesTheModeOfItsKindAlsoOverWhatAKilledSaveLeft)
{
    // 0666 less 027 is 0640. The umask belongs to the whole process, so the old one is set again
    // at the end.
    const mode_t umask = ::umask(027);
    const HostPath file = directory / "NEW.INI";
    const HostPath temporary = HostPath(file).concat(kTemporarySuffix);
    // This leftover has mode 0600, which must not pass to the ordinary file that is saved over it.
    ASSERT_TRUE(SaveFile(temporary, "what a killed save of a secret left", FileAccess::OwnerOnly));
    EXPECT_TRUE(SaveFile(file, "new"));
    EXPECT_EQ(ModeOf(file), 0640) << "a new file, less the umask";
    // The umask would take away the read right of others, so 0604 can only come from the file that
    // is replaced.
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    EXPECT_TRUE(SaveFile(file, "again"));
    EXPECT_EQ(ModeOf(file), 0604) << "a file keeps its mode";
    EXPECT_TRUE(SaveFile(file, "secret", FileAccess::OwnerOnly));
    EXPECT_EQ(ModeOf(file), 0600);
    ::umask(umask);
}

TEST_F(Files, ASaveWaitsForAnotherOfTheSameFile)
{
    // Another program is half way through its save, and moves its file into place only after this one began.
    const HostPath temporary = HostPath(path).concat(kTemporarySuffix);
    const int theirs = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(theirs, 0);
    ASSERT_EQ(::flock(theirs, LOCK_EX), 0);
    ASSERT_EQ(::write(theirs, "theirs", 6), 6);

    // A flock belongs to the open file, which parent and child share after the fork. If the child
    // kept its copy, the lock would outlast the parent's close, and the child would wait for
    // itself.
    const pid_t saver = ::fork();
    if (saver == 0) {
        // The lock is the other program's, and a save that waits too long has failed.
        ::close(theirs);
        ::alarm(10);
        std::_Exit(SaveFile(path, "mine") ? 0 : 1);
    }
    ::usleep(100'000);
    int status = 0;
    // 0 means that the child is still running, so its save has not got past the lock.
    EXPECT_EQ(::waitpid(saver, &status, WNOHANG), 0);
    // The temporary file is locked and so belongs to a save under way; it must not be removed as a
    // leftover.
    RemoveUnfinishedSave(path);
    EXPECT_TRUE(std::filesystem::exists(temporary));
    // From here on the locked file is TEST.INI itself. A waiting save that went on with the file
    // it had opened would write into the finished one and find nothing to rename.
    ASSERT_EQ(std::rename(temporary.c_str(), path.c_str()), 0);
    EXPECT_EQ(LoadFile(path), "theirs");
    ::close(theirs);

    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(LoadFile(path), "mine");
    EXPECT_THAT(Listing(), ElementsAre("C", "TEST.INI"));
}

TEST_F(Files, AFullDiskIsNamedAsSuchAndKeepsTheOldFile)
{
    const HostPath disk = SiteDirectory() / "disk";
    const HostPath file = disk / "TEST.INI";
    // The lambda below refers to this variable, so it has to be set before each call.
    Shortage shortage{};
    const auto onDisk = [&](twtest::DiskSize size, const std::function<void()>& fill) {
        // The result 2 means that the disk could not even take the first file, and 1 that the
        // failing save broke one of the promises.
        return twtest::OnSmallDisk(disk, size, [&] {
            if (!SaveFile(file, "old"))
                return 2;
            // The disk is filled only now, so that there is an old file to keep.
            fill();
            const std::error_code error = TrySaveFile(file, std::string(8192, 'x'));
            const bool kept =
                LoadFile(file) == "old" && !std::filesystem::exists(HostPath(file).concat(kTemporarySuffix));
            // What ran out, and in which directory, is kept where the programs ask for it.
            const auto noted = LastUnwritten();
            const bool named = noted && noted->place == SuiteDirectory::Site && noted->shortage == shortage;
            return IsDiskFull(error) && kept && named ? 0 : 1;
        });
    };
    shortage = Shortage::Space;
    EXPECT_EQ(onDisk({.bytes = 64 * 1024}, [&] { twtest::FillDisk(disk); }), 0) << "no space";
    shortage = Shortage::Inodes;
    EXPECT_EQ(onDisk({.inodes = 16}, [&] { twtest::UseAllInodes(disk); }), 0) << "no inode";

    ASSERT_TRUE(SaveFile(path, "old"));
    {
        // The 8192 bytes go beyond this limit of 4096. Its block ends before the checks below.
        const twtest::FullDisk limit(4096);
        EXPECT_TRUE(IsDiskFull(TrySaveFile(path, std::string(8192, 'x')))) << "file size limit";
    }
    EXPECT_EQ(LoadFile(path), "old");
    // A missing directory is another reason to fail and must not pass for a full disk.
    EXPECT_FALSE(IsDiskFull(TrySaveFile(directory / "missing" / "X.INI", "new")));
}

} // namespace
} // namespace base
