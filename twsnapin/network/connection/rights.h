#pragma once

// What the user who is logged in to a server may do there. Every failure counts as "not allowed".

#include "twsnapin/network/connection/connection_info.h"

namespace twnet {

enum class SupervisorOf {
    Server = 0,
    /// May add to [Root], and so change the schema.
    Root = 1,
};

bool TWIsUserSupervisorOn3XServer(nw::Connection connection, std::string_view user);
/// On any but a directory connection, the bindery's supervisor is both.
bool isUserSupervisor(const ConnectionInfo& login, SupervisorOf form);

// These give the name of the user to a caller who asks for it.
bool IsServerSupervisor(MaybeText server, std::string* user = nullptr);
bool HasServerRights(MaybeText server, std::string* user = nullptr);
/// Whether the user supervises the server's container, or may write to the queue's object.
bool HasQueueRights(MaybeText server, std::string* user, MaybeText queue);
/// Whether the user may delete objects from the server's container.
bool DoesUserHAveDeletionRights(MaybeText server, std::string* user = nullptr);

enum class TrusteeChange { Remove = 0, Add = 1 };

/// Makes the product's queue server a trustee of a directory ("SYS:TARNWELL") of the server, or ends that.
nw::Code TWSetQServerRightsToTarnwellHomeDir(MaybeText server, MaybeText directory, TrusteeChange change);

} // namespace twnet
