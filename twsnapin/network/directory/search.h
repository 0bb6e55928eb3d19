#pragma once

// Searches of the workstation's directory tree. They give all that they find, however much.

#include "twsnapin/network/directory/context.h"

namespace twnet {

/// The typed full names of the objects of the class "Server" and the classes below it. Fails with kSetupFailed when
/// there is no directory context.
nw::Result<StringList> TWENUMSERVERSINCURDSTREE();

struct FoundObjects {
    nw::Code code;
    /// After a failure, those found before it.
    StringList names;
};

/// The bare names ("WQ6_FS1") of the objects of exactly that class.
FoundObjects TWENUMDSOBJINCONTEXT(std::string_view container, nw::ds::Scope scope, std::string_view className);

} // namespace twnet
