/*
 * Answers what to show and do for a job type from one constant table, which is searched by type. A
 * code that the table lacks gets a shared fallback entry, so a lookup never fails. The text for
 * the record dialogs is computed from the code instead.
 */
#include "common/jobs/job_type.h"

#include <algorithm>

namespace jobs {
namespace {

using enum ScriptCommand;
using enum JobDetails;

constexpr int kUnknownTypeText = 710;
constexpr int kFirstRecordText = 9660;

struct Row {
    JobType type;
    JobTypeInfo info;
};

// The order of the rows is free, because they are found by their type and not by their position.
// The two text ids come first: a Conversion shows 730 in the job list but 710 in the script
// dialog.
constexpr Row kJobTypes[] = {
    {JobType::Archive, {711, 711, "ARCHIVE", Archive, Directories}},
    {JobType::ServerBackup, {712, 712, "BACKUP", Backup, Sessions}},
    {JobType::ServerCopy, {713, 713, "BACKUP", Utility, Directories}},
    {JobType::WorkstationBackup, {714, 714, "BACKUP", Backup, Sessions}},
    {JobType::WorkstationCopy, {715, 715, "BACKUP", Utility, Directories}},
    {JobType::TapeCopy, {716, 716, "BACKUP", Utility, Sessions}},
    {JobType::ArchiveRestore, {717, 717, "RESTORE", Utility, None}},
    {JobType::ServerRestore, {718, 718, "RESTORE", Restore, None}},
    {JobType::Merge, {719, 719, "merge", Utility, Sessions}},
    {JobType::DatabaseBackup, {720, 720, "BACKUP", Utility, Sessions}},
    {JobType::WorkstationRestore, {721, 721, "RESTORE", Restore, None}},
    {JobType::Compare, {722, 722, "compare", Utility, None}},
    {JobType::Count, {723, 723, "count", Utility, None}},
    {JobType::Purge, {724, 724, "purge", Utility, None}},
    {JobType::ScanTape, {725, 725, "scantape", Utility, None}},
    {JobType::PruneDatabase, {726, 726, "", Utility, None}},
    {JobType::RepairDatabase, {727, 727, "", Utility, None}},
    {JobType::Recover, {728, 728, "recover", Recover, None}},
    {JobType::Report, {kUnknownTypeText, 745, "", Utility, None}},
    {JobType::ServerCommand, {kUnknownTypeText, kUnknownTypeText, "", Custom, None}},
    {JobType::RotationBackup, {729, 729, "", Backup, Sessions}},
    {JobType::MakeUpBackup, {kUnknownTypeText, kUnknownTypeText, "", Backup, Sessions}},
    {JobType::Conversion, {730, kUnknownTypeText, "", Utility, Sessions}},
};

// Code 25, for example, gets text 710 in both places, no icon and the Utility command.
constexpr JobTypeInfo kAnyOtherType{kUnknownTypeText, kUnknownTypeText, "", Utility, Sessions};

} // namespace

const JobTypeInfo& InfoOf(JobType type)
{
    const auto row = std::ranges::find(kJobTypes, type, &Row::type);
    return row == std::end(kJobTypes) ? kAnyOtherType : row->info;
}

int RecordTextId(JobType type)
{
    // Recover, 17, gives 9660 + 17 = 9677. The code is not checked, so one above 22 gives an id
    // above 9682.
    return kFirstRecordText + static_cast<int>(type);
}

} // namespace jobs
