#pragma once

// Saving a job as a script, under the name it has or under one that the operator chooses.

#include "common/jobs/queue_job.h"

namespace twstatus {

/// The windows and the network as saving needs them, on behalf of one owner window. Paths are DOS or NetWare paths.
class ScriptSaveServices {
public:
    virtual ~ScriptSaveServices() = default;

    /// The Save As dialog; nothing when it is cancelled.
    virtual std::optional<std::string> AskForPath(const std::string& directory, const std::string& fileName) = 0;
    virtual bool ConfirmSave(const std::string& path) = 0;
    virtual void ShowSaveError(int error) = 0;

    virtual std::string HomeDirectory(std::string_view server) = 0;
    virtual std::string SystemDirectory() = 0;
    /// Maps a free drive and rewrites the directory to its root. The drive's number, or 0.
    virtual int MapDrive(std::string& directory) = 0;
    virtual void ReleaseDrive(int drive) = 0;
    virtual std::string ToServerForm(const std::string& path) = 0;
    /// 0, or an error number.
    virtual int Save(const std::string& path, const jobs::QueueJobRecord& job) = 0;
};

/// Whether a file was chosen. `path`, which may be null, says where to start, and after a successful save names the
/// script in server form.
bool SaveJobToScriptAs(ScriptSaveServices& services, std::string_view server, std::string* path,
                       const jobs::QueueJobRecord& job);

/// Saves to `path` once the operator agrees, or as above when there is none. Always true.
bool SaveJobToScript(ScriptSaveServices& services, std::string_view server, std::string* path,
                     const jobs::QueueJobRecord& job);

} // namespace twstatus
