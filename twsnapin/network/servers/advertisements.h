#pragma once

// What servers and trees announce of themselves in every bindery.

#include "twsnapin/network/types.h"

namespace twnet {

enum class Advertiser { FileServer, ProductServer, Tree };

struct Advertisement {
    /// The server's name, or the tree's as `UnpadTreeName` gives it.
    std::string name;
    nw::Object object;
};

/// The next one after `position` (at first nw::kScanStart), which moves on to it. A product server's advertisement
/// that is too short to hold a name is passed over.
std::optional<Advertisement> NextAdvertisement(nw::Connection connection, Advertiser kind, nw::ObjectId& position);
StringList AdvertisedNames(nw::Connection connection, Advertiser kind);

/// The first 31 characters, with a blank for each "_". The blanks at the end stay.
std::string UnpadTreeName(std::string_view name);

bool ContainsServer(const StringList& names, std::string_view server);

} // namespace twnet
