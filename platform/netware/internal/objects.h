#pragma once

// Bindery objects and their properties, as stored.

#include "platform/netware/bindery.h"
#include "platform/netware/internal/sessions.h"

namespace nw::internal {

/// The objects in the server's bindery with an id in that range, in the order of their ids.
std::vector<Object> BinderyObjects(Database& database, const Server& server, ObjectType type, ObjectId first = 0,
                                   ObjectId last = kScanStart);
std::optional<ObjectId> FindObject(Database& database, const Server& server, const Object& object);
ObjectId InsertObject(Database& database, const Server& server, const Object& object, Security security);
ObjectId InsertQueue(Database& database, const Server& server, const Object& queue, std::string_view directory);

bool HasPassword(Database& database, ObjectId object, std::string_view password);
void StorePassword(Database& database, ObjectId object, std::string_view password);

/// False when the object has the property already.
bool InsertProperty(Database& database, ObjectId object, std::string_view name, PropertyKind kind, Security security);
/// Pads the value to whole segments.
void StoreValue(Database& database, ObjectId object, std::string_view property, base::ByteView value);
/// False when it is a member already.
bool InsertMember(Database& database, ObjectId object, std::string_view property, ObjectId member);
bool IsMember(Database& database, ObjectId object, std::string_view property, ObjectId member);

} // namespace nw::internal
