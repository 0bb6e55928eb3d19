#pragma once

// A file server's bindery: its named objects with their properties. Every bindery also holds the objects that
// servers advertise on the network, each with its "NET_ADDRESS".

#include "platform/base/bytes.h"
#include "platform/netware/connections.h"

namespace nw {

/// Always the plain number, never with its bytes swapped.
enum class ObjectType : std::uint16_t {
    User = 0x0001,
    Group = 0x0002,
    FileServer = 0x0004,
    Queue = 0x0008,
    QueueServer = 0x0009,
    TapeServer = 0x0077,    ///< "TS@" and the server's name
    Tree = 0x0278,          ///< the padded tree name, once for each server of the tree
    ProductServer = 0x044C, ///< ten characters that begin with "TR", then the server's name
    JukeboxServer = 0x05BD, ///< "JMS@" and the server's name
    Any = 0xFFFF,
};

/// Callers name an object by name and type. A scan adds the id, which tells advertisements of one name apart.
struct Object {
    std::string name;
    ObjectType type = ObjectType::User;
    ObjectId id = 0;
};

/// Who may read (low half) and write (high half): 0 anybody, 1 whoever is logged in, 2 the object itself,
/// 3 supervisors.
using Security = std::uint8_t;
inline constexpr Security kLoggedReadSupervisorWrite = 0x31;
inline constexpr Security kObjectReadSupervisorWrite = 0x32;

inline constexpr std::uint8_t kAnonymousLevel = 0x00;
inline constexpr std::uint8_t kUserLevel = 0x22;
inline constexpr std::uint8_t kSupervisorLevel = 0x33;

enum class PropertyKind { Item = 0, Set = 2 };

inline constexpr std::size_t kSegmentSize = 128;
inline constexpr ObjectId kScanStart = 0xFFFFFFFF;

Result<std::uint8_t> GetBinderyAccessLevel(Connection connection);

/// The next object after that id whose name fits the pattern ("*", "?"); kNoSuchObject at the end.
Result<Object> ScanObject(Connection connection, std::string_view pattern, ObjectType type,
                          ObjectId after = kScanStart);
/// A whole scan, in the same order. It fails under the name "ScanObject" too.
Result<std::vector<Object>> ScanObjects(Connection connection, std::string_view pattern, ObjectType type);
Result<ObjectId> GetObjectID(Connection connection, const Object& object);
Result<Object> GetObjectName(Connection connection, ObjectId id);

Code CreateObject(Connection connection, const Object& object, Security security);
Code DeleteObject(Connection connection, const Object& object);
/// A supervisor need not know the old password. kPasswordNotUnique when the new one is already set.
Code ChangeObjectPassword(Connection connection, const Object& object, std::string_view oldPassword,
                          std::string_view newPassword);
Code VerifyObjectPassword(Connection connection, const Object& object, std::string_view password);

Code CreateProperty(Connection connection, const Object& object, std::string_view property, PropertyKind kind,
                    Security security);
Code ChangePropertySecurity(Connection connection, const Object& object, std::string_view property, Security security);
/// Segments count from 1 and are kSegmentSize bytes long.
Result<base::Bytes> ReadPropertyValue(Connection connection, const Object& object, std::string_view property,
                                      int segment = 1);
/// Pads the value with zeros and makes it the property's last segment.
Code WritePropertyValue(Connection connection, const Object& object, std::string_view property, int segment,
                        base::ByteView value);

Code AddObjectToSet(Connection connection, const Object& object, std::string_view property, const Object& member);
Code DeleteObjectFromSet(Connection connection, const Object& object, std::string_view property, const Object& member);
/// kOk for a member, kNoSuchMember for any other object.
Code IsObjectInSet(Connection connection, const Object& object, std::string_view property, const Object& member);

} // namespace nw
