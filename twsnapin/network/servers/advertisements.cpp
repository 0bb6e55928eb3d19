#include "twsnapin/network/servers/advertisements.h"

#include "platform/base/text.h"
#include "platform/netware/directory_session.h"
#include "twsnapin/network/product/product.h"

namespace twnet {
namespace {

/// What a product server's advertisement has before the server's name.
constexpr std::size_t kHeadLength = 10;

nw::ObjectType TypeOf(Advertiser kind)
{
    switch (kind) {
    case Advertiser::ProductServer: return nw::ObjectType::ProductServer;
    case Advertiser::Tree: return nw::ObjectType::Tree;
    default: return nw::ObjectType::FileServer;
    }
}

std::string_view PatternOf(Advertiser kind)
{
    if (kind != Advertiser::ProductServer)
        return "*";
    return TWCONFIGURATION(ConfigurationItem::FsAdvertisements) ? "FS*" : "TR*";
}

std::string NameIn(const nw::Object& object, Advertiser kind)
{
    switch (kind) {
    case Advertiser::ProductServer: return object.name.substr(std::min(kHeadLength, object.name.size()));
    case Advertiser::Tree: return UnpadTreeName(object.name);
    default: return object.name;
    }
}

} // namespace

std::optional<Advertisement> NextAdvertisement(nw::Connection connection, Advertiser kind, nw::ObjectId& position)
{
    while (const auto object = nw::ScanObject(connection, PatternOf(kind), TypeOf(kind), position)) {
        position = object->id;
        if (std::string name = NameIn(*object, kind); !name.empty())
            return Advertisement{std::move(name), *object};
    }
    return std::nullopt;
}

StringList AdvertisedNames(nw::Connection connection, Advertiser kind)
{
    StringList names;
    for (const nw::Object& object : nw::ScanObjects(connection, PatternOf(kind), TypeOf(kind)).ValueOr({}))
        EXPANDSTRINGLIST(names, NameIn(object, kind));
    return names;
}

std::string UnpadTreeName(std::string_view name)
{
    std::string text(name.substr(0, nw::ds::kTreeNameLength - 1));
    std::ranges::replace(text, '_', ' ');
    return text;
}

bool ContainsServer(const StringList& names, std::string_view server)
{
    return std::ranges::any_of(names, [&](const std::string& name) { return base::EqualsIgnoringCase(name, server); });
}

} // namespace twnet
