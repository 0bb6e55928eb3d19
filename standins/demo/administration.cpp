/*
 * Adds what the snap-in needs to the demo site: a tree with two containers and three servers, the
 * program files that are started by path, and two INI files. One INI file lists the programs, so
 * its paths must match the files added just before it; the other holds a password that is drawn
 * afresh on each build.
 */
#include "standins/demo/areas.h"

#include "platform/dos/errors.h"
#include "platform/dos/paths.h"
#include "platform/netware/network_database.h"
#include "standins/site/builder.h"

#include <QRandomGenerator>

namespace demo {
namespace {

constexpr int kPasswordLength = 10;
/// Only the file's presence counts: what starts is the suite's own program of that name.
constexpr std::string_view kProgramFile = "A program of the Tarnwell suite.\r\n";

void AddQueueServerPassword()
{
    std::string password(kPasswordLength, '\0');
    // The upper bound of `bounded` is exclusive, so 'Z' + 1 lets Z occur. The string already has
    // its full length, and `generate` overwrites each of its ten characters with a capital letter.
    std::ranges::generate(password,
                          [] { return static_cast<char>(QRandomGenerator::system()->bounded('A', 'Z' + 1)); });
    nw::Require(base::SaveFile(*dos::Resolve("C:\\WINDOWS\\TWSNAPIN.INI", dos::Access::Write),
                               "[TARNWELL]\r\nQueueServerPassword=" + password + "\r\n", base::FileAccess::OwnerOnly),
                dos::kWriteFault);
}

} // namespace

void AddAdministration()
{
    const site::Tree tree = site::Tree("DEMO").AddContainer("OU=Lab.O=Demo").AddContainer("OU=Plant.O=Demo");
    tree.AddServer("LAB", "OU=Lab.O=Demo").SetPassword("SUPERVISOR", kPassword);
    for (const char* server : {"PLANT1", "PLANT2"})
        tree.AddServer(server, "OU=Plant.O=Demo").SetPassword("SUPERVISOR", kPassword);

    site::AddLocalFile("C:\\TARNWELL\\TARNWELL.EXE", kProgramFile);
    site::AddLocalFile("C:\\TARNWELL\\HALCUE.EXE", kProgramFile);
    site::Server("FS1").AddFile("SYS:PUBLIC\\TARNWELL.EXE", kProgramFile);
    // MANAGER1 names the local copy and MANAGER2 the one on FS1 by its UNC path.
    site::AddLocalFile("C:\\WINDOWS\\NWADMIN.INI", "[TARNWELL]\r\n"
                                                   "MANAGER1=C:\\TARNWELL\\TARNWELL.EXE\r\n"
                                                   "MANAGER2=\\\\FS1\\SYS\\PUBLIC\\TARNWELL.EXE\r\n");
    AddQueueServerPassword();
}

} // namespace demo
