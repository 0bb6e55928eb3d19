#pragma once

// Starting the directory services, and the contexts through which every directory operation reads and gives names.

#include "platform/netware/directory.h"
#include "twsnapin/network/types.h"

namespace twnet {

enum class ContextKind {
    ServerContainer = 0, ///< names are relative to the container of the connection's server
    Root = 1,            ///< full, typed names
    Default = 2,         ///< names are relative to the workstation's own name context
    TypelessRoot = 3,    ///< full names without types
};

/// Readies the network client; nw::kClientFailure where its directory part is not running.
nw::Code InitDSForWinDOS();
/// Fails with the code of `InitDSForWinDOS` or with kSetupFailed. Only ServerContainer uses the connection.
nw::Result<nw::ds::Context> TWNWDSInit(ContextKind kind, nw::Connection connection = 0);

/// nw::kOk when directory services can be used, else kNotInDirectory. The client is asked only once, and only that
/// call can give another code.
nw::Code TWIsDSAvailable();
bool NWDSISCONTEXT();

/// A Root context with another name context.
std::optional<nw::ds::Context> NWDSGETCONTEXTTEXT(MaybeText nameContext);

// The typed full name of whoever is logged in to the directory.
nw::Result<std::string> TWGetCurUserInDS(MaybeText nameContext);
std::optional<std::string> NWDSGETUSERCONTEXT(MaybeText nameContext);

/// nw::kOk when the user's full name ends with the bindery context of the connection's server, else kNotInDirectory.
nw::Code TWIsUserInBinderyContext(nw::Connection connection, std::string_view user);

} // namespace twnet
