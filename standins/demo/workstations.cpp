/*
 * Sets up the demo's workstations on the simulated network and then stores records for four of
 * them in a database on server FS1. Both steps share the address constants, so that a record and
 * its workstation agree on the address.
 */
#include "standins/workstations/workstations.h"

#include "common/records/database.h"
#include "standins/demo/areas.h"
#include "standins/site/builder.h"

namespace demo {

void AddWorkstations()
{
    using records::AddressKind;
    using records::NodeSystem;
    using workstations::Agent;
    constexpr const char* kReception = "0000B200-00001B3A7C10";
    constexpr const char* kWarehouse = "0000B200-00001B3A7C55";
    constexpr const char* kStudio = "0000B300-080007A1C2D4";

    workstations::Add({kReception, "RECEPTION"}, {"C:\\LETTERS\\WELCOME.DOC", "C:\\DOS\\EDIT.COM", "D:\\SCANS\\"});
    workstations::Add({.address = kWarehouse, .name = "WAREHOUSE", .reachable = false});
    workstations::Add({kStudio, "Studio@Design"}, {"Artwork:/Brochures/Spring", "Artwork:/Logos/"});
    workstations::Add({"0000B300-0800201F44E0", "ledger", true, Agent::Advertised, "root"},
                      {"/etc/hosts", "/home/pat/budget.txt", "/var/accounts/"}, "demo");
    // This one has a host and a name but no address, and the node records below leave it out.
    workstations::Add({.host = "\\\\FILES", .name = "DATA"});

    const auto node = [](NodeSystem system, AddressKind kind, const char* address, const char* secondName) {
        return records::NodeRecord{.system = system, .addressKind = kind, .address = address, .secondName = secondName};
    };
    // The AppleTalk record holds the name as its address and the number as its second name, the
    // reverse of the two IPX records.
    const std::vector nodes = {
        node(NodeSystem::Windows, AddressKind::Ipx, kReception, "RECEPTION"),
        node(NodeSystem::Dos, AddressKind::Ipx, kWarehouse, "WAREHOUSE"),
        node(NodeSystem::Macintosh, AddressKind::AppleTalk, "Studio@Design", kStudio),
        node(NodeSystem::Unix, AddressKind::TcpIp, "192.0.2.60", "ledger"),
    };
    // A failed store throws, so that the caller does not go on with workstations that have no
    // records.
    if (!records::Store(site::Server("FS1").Locate("SYS:TARNWELL\\DATABASE"), nodes))
        throw std::runtime_error("cannot store the demo's workstations");
}

} // namespace demo
