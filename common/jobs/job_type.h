#pragma once

// The kinds of job, and all that the programs show or do for each.

#include <cstdint>
#include <string_view>

namespace jobs {

/// Files may hold codes beyond these.
enum class JobType : std::uint16_t {
    Archive = 0,
    ServerBackup = 1,
    ServerCopy = 2,
    WorkstationBackup = 3,
    WorkstationCopy = 4,
    TapeCopy = 5,
    ArchiveRestore = 6,
    ServerRestore = 7,
    Merge = 8,
    DatabaseBackup = 9,
    WorkstationRestore = 10,
    Compare = 11,
    Count = 12,
    Purge = 13,
    ScanTape = 14,
    PruneDatabase = 15,
    RepairDatabase = 16,
    Recover = 17,
    Report = 18,
    ServerCommand = 19,
    RotationBackup = 20,
    MakeUpBackup = 21,
    Conversion = 22,
};

/// The command of TWSTATUS that opening a job script sends.
enum class ScriptCommand { Backup = 107, Restore = 108, Utility = 113, Archive = 120, Recover = 123, Custom = 900 };

/// Which records the database keeps below a job.
enum class JobDetails { None, Sessions, Directories };

struct JobTypeInfo {
    int listTextId;              ///< in the job list
    int scriptTextId;            ///< in the preview of the script dialog
    std::string_view scriptIcon; ///< the icon's resource name; empty when there is none
    ScriptCommand command;
    JobDetails details;
};

/// Also answers for a code without a name.
const JobTypeInfo& InfoOf(JobType type);

/// The type's text in the database record dialogs.
int RecordTextId(JobType type);

} // namespace jobs
