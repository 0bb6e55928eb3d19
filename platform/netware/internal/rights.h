#pragma once

#include "platform/netware/internal/sessions.h"

namespace nw::internal {

/// All whose rights the user has: itself, its containers, and those it is made equal to. None for user 0.
std::vector<ObjectId> Identities(Database& database, ObjectId user);

/// The subject's rights to a directory object or to its attributes. Subject 0 has those of [Public] alone.
std::uint32_t EffectiveRights(Database& database, ObjectId subject, ObjectId entry, std::string_view attribute);

/// Whether the user equals the server's SUPERVISOR, or has the supervisor right to the server's directory object.
bool IsSupervisor(Database& database, const Session& session);

} // namespace nw::internal
