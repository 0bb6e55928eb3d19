/*
 * Writes the demo's job scripts and job status view settings as files into the product's home on
 * servers that already have names in the network. Both kinds take the same path: a settings object
 * is filled in, encoded, turned into text and added to the server under a formatted file name.
 */
#include "common/jobs/job_script.h"
#include "platform/base/format.h"
#include "standins/demo/areas.h"
#include "standins/site/builder.h"
#include "standins/twdb/server_settings.h"

namespace demo {
namespace {

using enum jobs::JobType;

// Server and name together identify a script, so NIGHTLY can stand for both FS1 and FS2.
struct Script {
    const char* server;
    const char* name;
    jobs::JobType type;
    const char* description;
};

constexpr Script kScripts[] = {
    {"FS1", "NIGHTLY", ServerBackup, "All volumes of FS1, every night"},
    {"FS1", "WEEKLY", RotationBackup, "Full backup to the weekly pool on Fridays"},
    {"FS1", "DESKTOPS", WorkstationBackup, "The workstations of the sales office"},
    {"FS1", "YEAREND", Archive, "Move last year's accounts to tape"},
    {"FS1", "LEDGER", ServerRestore, "Bring back the ledger from the latest tape"},
    {"FS1", "VERIFY", Compare, "Compare last night's tape with the disks"},
    {"FS1", "CENSUS", Count, "Count the files on volume DATA"},
    {"FS1", "TEMPFILE", Purge, "Remove temporary files older than a month"},
    {"FS1", "RECOVER", Recover, "Rebuild the database from tape"},
    {"FS2", "NIGHTLY", ServerBackup, "Volume SYS of FS2, every night"},
    {"FS2", "SCAN", ScanTape, "List the sessions on an unknown tape"},
    {"FS2", "MERGE", Merge, "Add a branch office tape to the database"},
};

} // namespace

void AddScriptsAndViews()
{
    for (const Script& script : kScripts) {
        // Only the description and the type are given; the other settings keep their defaults. The
        // row for SCAN ends up as SCAN.TWS on FS2.
        const jobs::JobScript file{{.description = script.description}, {.type = script.type}};
        site::Server(script.server)
            .AddFile(base::Format("%s\\%s.TWS", site::kProductHome, script.name), base::AsText(file.Encode()));
    }

    const twdb::JobStatusViewSettings view{.showToolBar = 1};
    const std::string path = base::Format("%s\\DATABASE\\%s", site::kProductHome, view.kFileName);
    for (const char* server : {"FS1", "FS2", "FS3"})
        site::Server(server).AddFile(path, base::AsText(view.Encode()));
}

} // namespace demo
