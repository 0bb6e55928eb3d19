#include "platform/dos/site_check.h"

#include "platform/base/locations.h"
#include "platform/base/unwritten.h"
#include "platform/netware/network_database.h"

namespace dos {

std::optional<QString> MissingSiteMessage()
{
    const nw::Code checked =
        nw::Query("CheckSite", [](sql::Database& database) { database.Exists("SELECT 1 FROM workstation"); });
    if (checked.Ok())
        return std::nullopt;
    // The site may be sound: what it needs to be opened could not be written.
    if (checked == nw::kInsufficientSpace)
        return base::UnwrittenFilesText();
    const QString text = nw::HasNetwork() ? "The site in %1 is damaged: its network.db cannot be read.\n\n"
                                            "Restore that file, or make a new site in an empty directory with\n\n"
                                            "    mksite DIRECTORY\n\nand set TARNWELL_SITE to that directory."
                                          : "There is no site in %1.\n\nMake a demo site there with\n\n"
                                            "    mksite \"%1\"\n\nor set TARNWELL_SITE to the directory of another.";
    return text.arg(QString::fromStdString(base::SiteDirectory()));
}

} // namespace dos
