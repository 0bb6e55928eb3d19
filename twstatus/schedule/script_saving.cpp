#include "twstatus/schedule/script_saving.h"

#include "twsnapin/util/path_forms.h"
#include "twsnapin/util/path_levels.h"

namespace twstatus {
namespace {

struct DialogStart {
    std::string directory;
    std::string fileName;
};

DialogStart StartAt(const std::string& path)
{
    return {twnet::REMOVELASTLEVEL(path).value_or(twnet::LastLevel()).directory,
            twnet::GETLASTLEVEL(path).value_or("")};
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
    DialogStart start = path && !path->empty() ? StartAt(*path) : DialogStart{services.HomeDirectory(server)};
    int drive = 0;
    if (!twnet::HasDrive(start.directory)) {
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
