#include "platform/base/locations.h"

#include "platform/base/text.h"
#include "platform/base/unwritten.h"

#include <QStandardPaths>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

std::string ModuleName(std::string_view name)
{
    name = name.substr(name.find_last_of("\\/:") + 1);
    return ToLower(name.substr(0, name.find('.')));
}

std::optional<HostPath> IfFile(const HostPath& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

} // namespace

HostPath SiteDirectory()
{
    if (const char* site = std::getenv("TARNWELL_SITE"); site && *site)
        return std::filesystem::absolute(site);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return HostPath(data.toStdString()) / "tarnwell" / "site";
}

namespace {

bool runtimeLacksRoom = false;

} // namespace

bool RuntimeDirectoryLacksRoom()
{
    return runtimeLacksRoom;
}

std::vector<HostPath> RuntimeDirectoryChoices()
{
    // Not below the site or TMPDIR: the path of a socket holds barely a hundred characters.
    std::vector<HostPath> choices;
    for (const HostPath& parent : {HostPath(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString()), HostPath("/tmp")}) {
        if (parent.is_absolute())
            choices.push_back(parent / ("tarnwell-" + std::to_string(getuid())));
    }
    return choices;
}

HostPath RuntimeDirectory()
{
    runtimeLacksRoom = false;
    for (const HostPath& directory : RuntimeDirectoryChoices()) {
        if (mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            // Elsewhere this program would share no socket or semaphore with the site's other programs, which found
            // room here before: none is better.
            if ((runtimeLacksRoom = NoteUnwritten(directory, errno)))
                return {};
            continue;
        }
        struct stat status {};
        const bool found = lstat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        if (found && status.st_uid == getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
            return directory;
    }
    return {};
}

HostPath LibraryDirectory()
{
    // Asking for this library's own file also works inside a host program that lies elsewhere.
    static const HostPath directory = [] {
        Dl_info library{};
        dladdr(reinterpret_cast<void*>(&ModuleName), &library);
        return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
    }();
    return directory;
}

HostPath ProgramDirectory()
{
    return LibraryDirectory().parent_path() / "bin";
}

HostPath DataDirectory()
{
    return LibraryDirectory().parent_path() / "share" / "tarnwell";
}

std::optional<HostPath> FindLibrary(std::string_view name)
{
    return IfFile(LibraryDirectory() / ("lib" + ModuleName(name) + ".so"));
}

std::optional<HostPath> FindProgram(std::string_view name)
{
    return IfFile(ProgramDirectory() / ModuleName(name));
}

} // namespace base
