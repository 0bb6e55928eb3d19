#pragma once

// The directory as the administrator sees it: by typeless full names.

#include "platform/netware/directory.h"

namespace nwadmin {

inline constexpr std::string_view kFileServerClass = "NCP Server";

nw::Result<nw::ds::Context> OpenDirectory();

/// "FS1" for "FS1.Sales.Demo".
std::string OwnName(std::string_view fullName);
/// "Sales.Demo" for "FS1.Sales.Demo"; [Root] for an object at the top.
std::string ContainerName(std::string_view fullName);

/// The container's own objects of that class, or of any for an empty one; none when it cannot be read.
std::vector<nw::ds::Entry> ObjectsOf(std::string_view container, std::string_view className);

/// Extends the directory login to the file servers of a container, so that a snap-in can work on them. Those that it
/// had to attach are detached at its end.
class ServerLogins {
public:
    explicit ServerLogins(std::string_view container);
    ~ServerLogins();
    ServerLogins(const ServerLogins&) = delete;
    ServerLogins& operator=(const ServerLogins&) = delete;

private:
    std::vector<nw::Connection> attached_;
};

} // namespace nwadmin
