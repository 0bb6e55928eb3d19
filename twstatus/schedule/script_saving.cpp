#include "twstatus/schedule/script_saving.h"

namespace twstatus {
namespace {

struct DialogStart {
    std::string directory;
    std::string fileName;
};

/// The root of a drive or volume keeps its separator.
DialogStart SplitLastLevel(const std::string& path)
{
    const std::size_t last = path.find_last_of("\\/:");
    if (last == path.npos)
        return {"", path};
    const bool isRoot = path[last] == ':' || (last > 0 && path[last - 1] == ':');
    return {path.substr(0, isRoot ? last + 1 : last), path.substr(last + 1)};
}

bool SaveOrReport(ScriptSaveServices& services, const std::string& path, const jobs::QueueJobRecord& job)
{
    const int error = services.Save(path, job);
    if (error != 0)
        services.ShowSaveError(error);
    return error == 0;
}

} // namespace

bool SaveJobToScriptAs(ScriptSaveServices& services, std::string_view server, std::string* path,
                       const jobs::QueueJobRecord& job)
{
    DialogStart start = path && !path->empty() ? SplitLastLevel(*path) : DialogStart{services.HomeDirectory(server)};
    int drive = 0;
    if (const bool isOnDrive = start.directory.find(':') == 1; !isOnDrive) {
        drive = services.MapDrive(start.directory);
        start = {drive != 0 ? start.directory : services.SystemDirectory()};
    }

    const auto chosen = services.AskForPath(start.directory, start.fileName);
    if (chosen && SaveOrReport(services, *chosen, job) && path)
        *path = services.ToServerForm(*chosen);
    if (drive != 0)
        services.ReleaseDrive(drive);
    return chosen.has_value();
}

bool SaveJobToScript(ScriptSaveServices& services, std::string_view server, std::string* path,
                     const jobs::QueueJobRecord& job)
{
    if (!path || path->empty())
        SaveJobToScriptAs(services, server, path, job);
    else if (services.ConfirmSave(*path))
        SaveOrReport(services, *path, job);
    return true;
}

} // namespace twstatus
