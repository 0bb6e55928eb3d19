#pragma once

#include "common/jobs/queue_job.h"
#include "platform/netware/code.h"

#include <QDateTime>

namespace twcovrt6 {

/// What the wizard gathers.
struct Conversion {
    std::string server;
    jobs::EarlierRelease release = jobs::EarlierRelease::Release5;
    std::string homeDirectory;
    std::string scriptPath;
    bool jobs = true;
    bool scripts = true;
    bool database = true;

    /// Only a release-5 database replaces the present one.
    bool OverwritesDatabase() const { return database && release == jobs::EarlierRelease::Release5; }
};

struct Login {
    std::string name;
    std::string password;
};

QString ReleaseName(jobs::EarlierRelease release);

/// The servers that the workstation is logged in to and that run the product, sorted. Fails with
/// nw::kInsufficientSpace when a server's state could not be read because nothing could be written, as on a full disk.
nw::Result<std::vector<std::string>> ListHostServers();

/// Normalises the paths and checks them. Gives the complaint for the first thing that is wrong.
std::optional<QString> Validate(Conversion& conversion);

/// The user whose password the job needs to read the queues in the directory; empty when it needs none.
std::optional<std::string> UserToLogIn(const Conversion& conversion);

jobs::QueueJobRecord MakeJob(const Conversion& conversion, const std::optional<Login>& login, const QDateTime& runAt,
                             bool onHold);

} // namespace twcovrt6
