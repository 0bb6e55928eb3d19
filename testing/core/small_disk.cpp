/*
 * A forked child enters its own mount namespace, mounts a tmpfs and runs the body there, so
 * neither the mount nor a changed environment reaches the parent. The body's result travels back
 * as the exit status. OnFullSite builds on this and copies the site before it uses up the space or
 * the inodes.
 */
#include "testing/core/small_disk.h"

#include "platform/base/locations.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace twtest {
namespace {

// Reserved: a body that answers 125 is taken for a missing disk. An exit status keeps eight bits,
// so an answer of 256 would arrive as 0.
constexpr int kNoDisk = 125;

bool WriteTo(const char* file, const std::string& text)
{
    const int handle = ::open(file, O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool written = ::write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(handle);
    return written;
}

/// Becomes root of a user namespace of its own, in which the user's files keep their owner.
bool EnterUserNamespace()
{
    // Both ids are read before unshare, since afterwards they show as unmapped until the maps are
    // written.
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    // The kernel lets an unprivileged process write gid_map only once setgroups is denied, so this
    // order matters.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
           WriteTo("/proc/self/uid_map", "0 " + uid + " 1") && WriteTo("/proc/self/gid_map", "0 " + gid + " 1");
}

bool MountSmallDisk(const base::HostPath& directory, DiskSize size)
{
    if (::getuid() == 0 ? ::unshare(CLONE_NEWNS) != 0 : !EnterUserNamespace())
        return false;
    // Where mounts are shared, the tmpfs would otherwise spread back to the parent's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    std::string options = "mode=0700";
    if (size.bytes > 0)
        options += ",size=" + std::to_string(size.bytes);
    if (size.inodes > 0)
        options += ",nr_inodes=" + std::to_string(size.inodes);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return ::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

} // namespace

std::optional<int> OnSmallDisk(const base::HostPath& directory, DiskSize size, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(MountSmallDisk(directory, size) ? body() : kNoDisk);
    int status = 0;
    // A child that a signal ended has no exit status and also gives -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    if (WEXITSTATUS(status) == kNoDisk)
        return std::nullopt;
    return WEXITSTATUS(status);
}

std::optional<int> OnFullSite(bool inodes, const std::function<int()>& body)
{
    const base::HostPath site = base::SiteDirectory();
    std::size_t files = 0;
    for (auto entry = std::filesystem::recursive_directory_iterator(site); entry != decltype(entry)(); ++entry)
        ++files;
    const base::HostPath disk = site.parent_path() / "full-site";
    // The spare 64 inodes leave room for the copy: a site of 100 entries gets 164. The other disk
    // has 64 MiB.
    const DiskSize size = inodes ? DiskSize{.inodes = files + 64} : DiskSize{.bytes = 64 << 20};
    return OnSmallDisk(disk, size, [&] {
        std::filesystem::copy(site, disk / "site", std::filesystem::copy_options::recursive);
        ::setenv("TARNWELL_SITE", (disk / "site").c_str(), 1);
        if (inodes)
            UseAllInodes(disk);
        else
            FillDisk(disk);
        return body();
    });
}

void FillDisk(const base::HostPath& directory)
{
    const int file = ::open((directory / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    static const std::string block(4096, 'x');
    while (file >= 0 && ::write(file, block.data(), block.size()) > 0) {
    }
    // Single bytes take up what is left once a whole block no longer fits.
    while (file >= 0 && ::write(file, block.data(), 1) > 0) {
    }
    if (file >= 0)
        ::close(file);
}

void UseAllInodes(const base::HostPath& directory)
{
    // The files are empty, so they use up inodes rather than data blocks; the first one that
    // cannot be created ends the loop.
    for (int number = 0;; ++number) {
        const int file = ::creat((directory / (".inode" + std::to_string(number))).c_str(), 0600);
        if (file < 0)
            return;
        ::close(file);
    }
}

} // namespace twtest
