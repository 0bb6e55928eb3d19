#pragma once

// The areas of the demo site, one file each, in the order in which BuildSite adds them.

#include <string_view>

namespace demo {

/// Of every user; docs/site.md lists the logins.
inline constexpr std::string_view kPassword = "demo";

/// Servers, trees, users and logins, and the product's home on FS1, FS2 and FS3.
void AddNetwork();

/// For the snap-in: containers whose servers have no queue yet, and the queue server's password.
/// Also the files of the programs that are started by their path.
void AddAdministration();

/// Adapters, changers, drives and media on FS1, FS2 and FS3, with their pools, tape records and DECKHUB.CFG.
void AddTapeHardware();
/// What FS1 gets of it, for any server that has the product's home.
void AddTapeLibrary(std::string_view server);

/// The rest of the database of FS1: jobs, sessions, drives, nodes, locations, a password and the configuration.
void AddDatabaseRecords();

/// On FS1 and FS2, a release 5 in SYS:OLDREL with a database and scripts, and a release 4 in SYS:TARNW4 without.
void AddEarlierReleases();

/// Four other workstations with a few files, which FS1's database knows, and a directory that FILES shares.
void AddWorkstations();

/// A fortnight of job status files on FS1 and FS2, and a DeletePeriod that keeps them.
void AddJobs();

/// Job scripts of several types in the homes of FS1 and FS2, and view settings that switch the tool bar on.
void AddScriptsAndViews();

} // namespace demo
