/*
 * Builds the demo's two directory trees and its servers by chaining calls on the handles that the
 * site builder returns. AddNetwork makes the DEMO tree first, because FS1 is added through it.
 * FS1, FS2 and FS3 get the product and a queue; the demo's scripts, view settings and tapes go to
 * those same three by name, so renaming one here breaks that link.
 */
#include "standins/demo/areas.h"

#include "platform/base/clock.h"
#include "standins/site/builder.h"

namespace demo {
namespace {

using namespace std::chrono_literals;

void AddOfficeFiles(const site::Server& server)
{
    // One reading of the clock serves all three files, so they stay exactly 1, 12 and 3 days old
    // against the same moment.
    const QDateTime now = base::Now();
    server.AddVolume("DATA")
        .AddFile("DATA:ACCOUNTS\\LEDGER.TXT", "Opening balance 12,400.00\r\n", now.addDays(-1))
        .AddFile("DATA:ACCOUNTS\\BUDGET.TXT", "Tapes 40 at 18.50\r\n", now.addDays(-12))
        .AddFile("DATA:USERS\\PAT\\NOTES.TXT", "Change the Friday tape before noon.\r\n", now.addDays(-3))
        .AddTrustee("DATA:USERS\\PAT", "PAT", nw::kRightRead | nw::kRightWrite | nw::kRightFileScan);
}

site::Server AddBinderyServer(std::string_view name)
{
    return site::AddServer(name).SetPassword("SUPERVISOR", kPassword).AddUser("PAT", kPassword);
}

// Sets a password for two administrators, Admin and SUPERVISOR, but adds no PAT as
// AddBinderyServer does.
site::Server AddFirstServer(const site::Tree& tree, std::string_view name)
{
    return tree.AddServer(name).SetPassword("Admin", kPassword).SetPassword("SUPERVISOR", kPassword);
}

} // namespace

void AddNetwork()
{
    const site::Tree tree = site::AddTree("DEMO", "O=Demo")
                                .AddUser("CN=Pat.O=Demo", kPassword)
                                .AddContainer("OU=Sales.O=Demo")
                                .AddUser("CN=Robin.OU=Sales.O=Demo", kPassword);
    tree.AddObject("C=NO", "Country").AddObject("O=Partner.C=NO", "Organization");
    AddOfficeFiles(AddFirstServer(tree, "FS1").InstallProduct().InstallQueue().RunEngine().RunTapeServer().LogIn());

    AddBinderyServer("FS2")
        .SetClockOffset(3min)
        .InstallProduct()
        .InstallQueue()
        .RunEngine(site::Engine::Paused)
        .RunTapeServer()
        .Advertise("JMS@FS2", nw::ObjectType::JukeboxServer)
        .LogIn();
    AddBinderyServer("FS3").InstallProduct().InstallQueue().RunEngine().RunTapeServer();

    AddFirstServer(site::AddTree("BRANCH", "O=Branch"), "FS4");
    AddOfficeFiles(AddBinderyServer("FILES"));
    AddBinderyServer("OPTICAL").Advertise("JMS@OPTICAL", nw::ObjectType::JukeboxServer);
    AddBinderyServer("REMOTE").SetReachable(false);
}

} // namespace demo
