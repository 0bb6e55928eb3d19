/*
 * Turns the wizard's answers into a queue job: it lists the servers, normalises and checks the
 * paths, decides whether a login is needed and fills in the record. Validate rewrites the paths
 * inside the Conversion it is given, and MakeJob copies them unchecked, so Validate has to come
 * first. Nothing is kept here between calls.
 */
#include "twcovrt6/conversion.h"

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "standins/twcore/job_queue.h"
#include "twcovrt6/paths.h"
#include "twcovrt6/texts.h"
#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/util/path_forms.h"

namespace twcovrt6 {

QString ReleaseName(jobs::EarlierRelease release)
{
    return LoadText(release == jobs::EarlierRelease::Release5 ? Text::Release5 : Text::Release4);
}

nw::Result<std::vector<std::string>> ListHostServers()
{
    std::vector<std::string> servers;
    // A list that cannot be had counts as an empty one, so the result is then an empty success,
    // not a failure.
    for (std::string& server : twnet::NWEXPANDSERVERLOGGEDLIST().value_or(twnet::StringList())) {
        // One server whose state cannot be written fails the whole listing, even after others were
        // found; a server that merely lacks the product is passed over.
        if (twnet::NWISTWSERVER(server))
            servers.push_back(std::move(server));
        else if (twnet::IsEngineStateUnwritable(server))
            return nw::kInsufficientSpace;
    }
    std::ranges::sort(servers, [](const auto& a, const auto& b) { return base::Compare(a, b) < 0; });
    return servers;
}

std::optional<QString> Validate(Conversion& conversion)
{
    if (!conversion.jobs && !conversion.scripts && !conversion.database)
        return LoadText(Text::NothingChosen);

    std::string& home = conversion.homeDirectory;
    // The result goes back into the conversion, so the wizard's field and the job both get the
    // path that was checked.
    home = NormaliseNetworkPath(conversion.server, home);
    if (home.empty() || !dos::Exists(home))
        return ReleaseName(conversion.release) + LoadText(Text::NoHomeDirectory);
    // Here the home loses its trailing backslash, because the next check joins the directory name
    // on with one: "FS1\SYS:PUBLIC\" becomes "FS1\SYS:PUBLIC".
    if (conversion.OverwritesDatabase()) {
        home = WithoutTrailingBackslash(home);
        if (!dos::Exists(home + '\\' + base::ToBytes(LoadText(Text::DatabaseDirectory))))
            return LoadText(Text::NoDatabaseDirectory);
    }

    std::string& scripts = conversion.scriptPath;
    // An empty script path is accepted even when scripts are to be converted.
    if (!conversion.scripts || scripts.empty())
        return std::nullopt;
    scripts = NormaliseNetworkPath(conversion.server, WithoutTrailingBackslash(scripts));
    // Network drives have been replaced by their volume at this point, so a drive letter that is
    // left, as in "C:\WINDOWS", does not lead to a server.
    if (twnet::HasDrive(scripts))
        return LoadText(Text::ScriptPathIsLocal);
    if (!dos::Exists(scripts))
        return LoadText(Text::NoScriptDirectory);
    return std::nullopt;
}

std::optional<std::string> UserToLogIn(const Conversion& conversion)
{
    const auto info = twnet::TWGetNWConnInfo(conversion.server);
    // Only reading jobs over a directory connection takes a password; a server without connection
    // information asks for none.
    const bool needed = conversion.jobs && info && info->type == twnet::ConnectionType::Directory;
    return needed ? std::optional(info->user) : std::nullopt;
}

jobs::QueueJobRecord MakeJob(const Conversion& conversion, const std::optional<Login>& login, const QDateTime& runAt,
                             bool onHold)
{
    jobs::ConversionJobParams parameters{.release = conversion.release,
                                         .homeDirectory = conversion.homeDirectory,
                                         .convertJobs = conversion.jobs,
                                         .convertScripts = conversion.scripts,
                                         .convertDatabase = conversion.database};
    if (conversion.scripts)
        parameters.scriptPath = conversion.scriptPath;
    if (login) {
        parameters.loginName = login->name;
        parameters.password = login->password;
    }
    // The connection is fetched once, when the lambda is made, so both times are set through the
    // same one.
    const auto jobTime = [connection = twnet::NWGETCONNID()](const QDateTime& moment) {
        return twcore::TWSETJOBTIME(connection, twcore::ToJobDateTime(moment));
    };
    return {.type = jobs::JobType::Conversion,
            .onHold = onHold,
            .parameterBlockCount = 1,
            .conversion = parameters,
            .entryTime = jobTime(base::Now()),
            .executionTime = jobTime(runAt),
            .serverName = conversion.server};
}

} // namespace twcovrt6
