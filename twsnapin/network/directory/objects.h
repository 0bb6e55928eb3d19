#pragma once

// Finding the product's classes in the directory's schema, and its objects beside their host server.

#include "twsnapin/network/directory/context.h"

namespace twnet {

inline constexpr std::string_view kQueueClass = "Halvoran:Queue";
inline constexpr std::string_view kQueueServerClass = "Halvoran:Server";
inline constexpr std::string_view kPrintQueueClass = "Queue";
inline constexpr std::string_view kPrintServerClass = "Print Server";
inline constexpr std::string_view kQueueServerName = "TW_BACKUP_SERVER";

// nw::kOk when the schema holds the class, nw::kNoSuchClass when it does not.
nw::Code IsSchemaModifiedForClass(std::string_view className);
nw::Code IsQueueClassDefined();
nw::Code IsServerClassDefined();

/// What follows the first unquoted dot of a full name; "[Root]" for an object at the top.
std::string ContainerOf(std::string_view fullName);

/// Where a server stands in its tree.
struct ServerContext {
    std::string serverDN;
    /// With a leading dot: ".OU=Sales.O=Demo", or ".Sales.Demo" from a typeless context.
    std::string context;

    /// The full name of an object beside the server. A name that holds "CN=" is full already.
    std::string Complete(std::string_view name) const;
};

nw::Result<ServerContext> TWGetServerContext(const nw::ds::Context& context, std::string_view server,
                                             nw::Connection connection);

// These two attach to the server if need be, and stay attached.
/// When the object exists, the server's context without its leading dot.
nw::Result<std::string> TWDoesDSObjectExistInServerContext(std::string_view server, std::string_view name);
/// A name that holds a dot is full already.
nw::Result<nw::ObjectId> TWGetDSObjectID(std::string_view server, std::string_view name);

/// Whether the queue server beside the server is a plain print server; false too when it cannot be read. Fails with
/// kNotInDirectory without a server or a directory login on it.
nw::Result<bool> TWSetupIsPrintQServerInstalled(MaybeText server);

/// Gives the directory the time that TRACE.INI asks for to spread a new object.
void DelayForDSSync();
/// Looks for a new object after 20 seconds, and once more after 40.
nw::Result<nw::ObjectId> GetObjectIDAfterDelay(const nw::ds::Context& context, nw::Connection connection,
                                               std::string_view name);

} // namespace twnet
