#include "twsnapin/network/servers/server_scans.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/connection/workstation_address.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/per_site.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/network/servers/advertisements.h"
#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/service_detection.h"

namespace twnet {
namespace {

constexpr int kLastSegment = 255;

template <Advertiser Kind>
struct BinderyScan {
    nw::ObjectId position = nw::kScanStart;

    std::optional<std::string> Next(MaybeText server)
    {
        const auto advertisement = NextAdvertisement(ConnectionOrDefault(server), Kind, position);
        return advertisement ? std::optional(advertisement->name) : std::nullopt;
    }
};

class ProductScan {
public:
    std::optional<std::string> Next(MaybeText server)
    {
        if (phase_ == Phase::Advertised) {
            if (auto name = advertised_.Next(server))
                return name;
            phase_ = Phase::Unadvertised;
        }
        if (phase_ == Phase::Unadvertised) {
            if (auto name = NextUnadvertisedServer(walk_))
                return name;
            phase_ = Phase::Trees;
        }
        return TWGETNEXTTWSERVICEINDSTREE();
    }

private:
    enum class Phase { Advertised, Unadvertised, Trees };

    Phase phase_ = Phase::Advertised;
    BinderyScan<Advertiser::ProductServer> advertised_;
    ConnectionWalk walk_;
};

PerSite<BinderyScan<Advertiser::FileServer>> fileServerScan;
PerSite<BinderyScan<Advertiser::Tree>> treeScan;
PerSite<ProductScan> productScan;

std::vector<Advertisement> AllAdvertisements(nw::Connection connection, Advertiser kind)
{
    std::vector<Advertisement> all;
    for (nw::ObjectId position = nw::kScanStart; const auto next = NextAdvertisement(connection, kind, position);)
        all.push_back(*next);
    return all;
}

/// Without the socket, in which the services of one machine differ.
std::optional<WorkstationAddress> AddressOf(nw::Connection connection, const nw::Object& object)
{
    for (int number = 1; number <= kLastSegment; ++number) {
        if (const auto segment = nw::ReadPropertyValue(connection, object, "NET_ADDRESS", number)) {
            WorkstationAddress address{};
            std::copy_n(segment->begin(), address.size(), address.begin());
            return address;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> NWFINDFIRSTSERVER(MaybeText server)
{
    *fileServerScan = {};
    if (auto name = NWFINDNEXTSERVER(server); name || !IsNetworkWithoutAdvertisements())
        return name;
    const auto own = nw::GetFileServerName(ConnectionOrDefault(server));
    return own ? std::optional(*own) : std::nullopt;
}

std::optional<std::string> NWFINDNEXTSERVER(MaybeText server)
{
    return fileServerScan->Next(server);
}

std::optional<std::string> NWFINDFIRSTTWSERVER(MaybeText server)
{
    *productScan = {};
    RestartServiceDetection();
    return NWFINDNEXTTWSERVER(server);
}

std::optional<std::string> NWFINDNEXTTWSERVER(MaybeText server)
{
    return productScan->Next(server);
}

std::optional<std::string> NWFINDFIRSTDSTREE(MaybeText server)
{
    *treeScan = {};
    return NWFINDNEXTDSTREE(server);
}

std::optional<std::string> NWFINDNEXTDSTREE(MaybeText server)
{
    return treeScan->Next(server);
}

nw::Result<StringList> TWENUMSERVERSINDSTREE(std::string_view tree)
{
    const nw::Connection connection = NWGETCONNID();
    const auto trees = AllAdvertisements(connection, Advertiser::Tree);
    const auto servers = AllAdvertisements(connection, Advertiser::FileServer);
    if (trees.empty() || servers.empty()) {
        TracePrintf("TWEnumServersInDSTree:NWFindFirstServer failed .\n");
        return kNoMoreEntries;
    }
    std::map<WorkstationAddress, std::string> serverAt;
    for (const Advertisement& server : servers) {
        if (const auto address = AddressOf(connection, server.object))
            serverAt.emplace(*address, server.name);
    }
    const std::string wanted = UnpadTreeName(tree);
    StringList names;
    for (const Advertisement& each : trees) {
        const auto address = each.name == wanted ? AddressOf(connection, each.object) : std::nullopt;
        if (const auto server = address ? serverAt.extract(*address) : decltype(serverAt)::node_type())
            names.push_back(server.mapped());
    }
    return names;
}

std::optional<std::string> NWGETDSTREENAMEONSERVER(std::string_view server)
{
    const nw::Attachment attachment = nw::AttachToFileServer(server);
    if (!attachment.IsAttached())
        return std::nullopt;
    const auto tree = nw::ds::GetTreeName(attachment.connection);
    if (attachment.IsNew())
        nw::DetachFromFileServer(attachment.connection);
    return tree ? std::optional(UnpadTreeName(*tree)) : std::nullopt;
}

bool IsNetworkWithoutAdvertisements()
{
    return TWGETTWINIVALUE(kDetectionSection, "NoTwSAPOnNetwork", 0) != 0;
}

} // namespace twnet
