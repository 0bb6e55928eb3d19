#include "platform/base/files.h"

#include "platform/base/faults.h"
#include "platform/base/unwritten.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

constexpr mode_t kNewFileMode = 0666; // less the umask
constexpr mode_t kOwnerOnlyMode = 0600;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// Closes the handle when it goes.
class Handle {
public:
    explicit Handle(int handle = -1) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    int Get() const { return handle_; }
    explicit operator bool() const { return handle_ >= 0; }
    void Reset(int handle = -1)
    {
        if (handle_ >= 0)
            ::close(handle_);
        handle_ = handle;
    }

private:
    int handle_;
};

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Opens the file's one temporary file and locks it, waiting for another save of the same file to end. What a save
/// that was cut short left there is taken over and written anew, so no temporary file outlasts the next save.
std::error_code OpenTemporary(const HostPath& temporary, Handle& handle)
{
    for (;;) {
        handle.Reset(::open(temporary.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyMode));
        if (!handle || ::flock(handle.Get(), LOCK_EX) != 0)
            return LastError();
        // The save that held the lock may have moved the file into place, or removed it.
        struct stat locked {};
        struct stat named {};
        if (::fstat(handle.Get(), &locked) != 0)
            return LastError();
        if (::lstat(temporary.c_str(), &named) == 0 && IsSameFile(locked, named))
            return {};
    }
}

bool WriteAll(int handle, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(handle, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The file that a link at the path stands for, which is the one to replace.
HostPath Target(const HostPath& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const HostPath target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

/// The mode of a new file, less the umask. Only the kernel's account of the process tells the umask without setting it,
/// which would change it for the other threads for a moment.
mode_t NewFileMode()
{
    constexpr mode_t kUsualUmask = 022;
    mode_t umask = kUsualUmask;
    const Handle status(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    std::string text(4096, '\0');
    const ssize_t size = status ? ::read(status.Get(), text.data(), text.size()) : -1;
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    constexpr std::string_view kUmaskLine = "\nUmask:";
    if (const std::size_t line = text.find(kUmaskLine); line != std::string::npos)
        umask = static_cast<mode_t>(std::strtoul(text.c_str() + line + kUmaskLine.size(), nullptr, 8)) & 0777;
    return kNewFileMode & ~umask;
}

/// Gives the temporary file the mode that the old file had, or the mode of a new file.
std::error_code SetMode(int handle, const HostPath& path, FileAccess access)
{
    mode_t mode = kOwnerOnlyMode;
    if (access != FileAccess::OwnerOnly) {
        struct stat old {};
        const bool found = ::stat(path.c_str(), &old) == 0;
        if (!found && errno != ENOENT)
            return LastError();
        if (!found)
            mode = NewFileMode();
        else if (!S_ISREG(old.st_mode))
            return std::make_error_code(std::errc::is_a_directory);
        else if (::access(path.c_str(), W_OK) != 0)
            return LastError();
        else
            mode = old.st_mode & 07777;
    }
    return ::fchmod(handle, mode) == 0 ? std::error_code() : LastError();
}

std::error_code Replace(const HostPath& path, std::string_view content, FileAccess access)
{
    const HostPath temporary = HostPath(path).concat(kTemporarySuffix);
    Handle file;
    if (const std::error_code error = OpenTemporary(temporary, file))
        return error;
    // The file is made for its owner only, and takes its own mode before its first byte. What a killed save left in it
    // goes first, since that mode may let others read it.
    std::error_code error = ::ftruncate(file.Get(), 0) == 0 ? SetMode(file.Get(), path, access) : LastError();
    if (!error && !WriteAll(file.Get(), content))
        error = LastError();
    if (const auto code = error ? std::nullopt : InjectedFault("SaveFile"))
        error = {*code, std::generic_category()};
    if (!error && (::fsync(file.Get()) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0))
        error = LastError();
    // Still under the lock, so no other save is using it.
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace

void RemoveUnfinishedSave(const HostPath& path)
{
    const HostPath temporary = HostPath(Target(path)).concat(kTemporarySuffix);
    const Handle file(::open(temporary.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat locked {};
    struct stat named {};
    // A save that is under way holds the lock.
    if (file && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(file.Get(), &locked) == 0 &&
        ::lstat(temporary.c_str(), &named) == 0 && IsSameFile(locked, named))
        ::unlink(temporary.c_str());
}

std::optional<std::string> LoadFile(const HostPath& path)
{
    // Opening a pipe or a device could block for ever.
    std::error_code error;
    QFile file(path);
    if (!std::filesystem::is_regular_file(path, error) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content.toStdString();
}

std::error_code TrySaveFile(const HostPath& path, std::string_view content, FileAccess access)
{
    if (access == FileAccess::ReadOnly)
        return std::make_error_code(std::errc::permission_denied);
    const HostPath target = Target(path);
    const std::error_code error = Replace(target, content, access);
    // What ran out, and where, is kept with what the databases could not write.
    if (error.category() == std::generic_category())
        NoteUnwritten(target, error.value());
    return error;
}

bool SaveFile(const HostPath& path, std::string_view content, FileAccess access)
{
    return !TrySaveFile(path, content, access);
}

bool IsDiskFull(std::error_code error)
{
    return error.category() == std::generic_category() && ShortageOf(error.value()).has_value();
}

} // namespace base
