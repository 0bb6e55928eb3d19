#include "platform/dos/site_check.h"

#include "platform/base/locations.h"
#include "platform/base/unwritten.h"
#include "platform/netware/network_database.h"

namespace dos {
namespace {

/// mksite by its full path: it lies beside the programs, and neither needs to be on PATH.
QString MksiteCommand()
{
    const auto program = base::FindProgram("mksite");
    const QString command = program ? QString::fromStdString(*program) : QString("mksite");
    return command.contains(' ') ? '"' + command + '"' : command;
}

/// A site that is not there yet, or that mksite did not finish.
std::optional<QString> SiteToMakeMessage()
{
    const base::HostPath site = base::SiteDirectory();
    const auto say = [&](const char* text) { return QString(text).arg(QString::fromStdString(site), MksiteCommand()); };
    if (std::error_code error; exists(site / kUnfinishedSiteMark, error))
        return say("The site in %1 is not finished: mksite was stopped while it made it.\n\n"
                   "Make it anew with\n\n    %2 \"%1\"");
    if (!nw::HasNetwork())
        return say("There is no site in %1.\n\nMake a demo site there with\n\n    %2 \"%1\"\n\n"
                   "or set TARNWELL_SITE to the directory of another.");
    return std::nullopt;
}

} // namespace

std::optional<QString> MissingSiteMessage()
{
    if (auto message = SiteToMakeMessage())
        return message;
    const nw::Code checked =
        nw::Query("CheckSite", [](sql::Database& database) { database.Exists("SELECT 1 FROM workstation"); });
    if (checked.Ok())
        return std::nullopt;
    // The site may be sound: what it needs to be opened could not be written.
    if (checked == nw::kInsufficientSpace)
        return base::UnwrittenFilesText();
    return QString("The site in %1 is damaged: its network.db cannot be read.\n\n"
                   "Restore that file, or make a new site in an empty directory with\n\n"
                   "    %2 DIRECTORY\n\nand set TARNWELL_SITE to that directory.")
        .arg(QString::fromStdString(base::SiteDirectory()), MksiteCommand());
}

} // namespace dos
