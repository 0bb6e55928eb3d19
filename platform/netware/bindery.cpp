/*
 * Answers bindery calls from the site database, each inside one Query or Update. The callback
 * works out who is asking from the connection, checks their rights and then reads or changes rows;
 * a Require that does not hold ends the call with its code. Objects are normally looked up through
 * Bindery::Get, which treats one the user may not read as missing. Properties are opened through
 * Bindery::Open, which also checks the property's own security and kind.
 */
#include "platform/netware/bindery.h"

#include "platform/base/confined_path.h"
#include "platform/base/text.h"
#include "platform/netware/internal/objects.h"
#include "platform/netware/internal/rights.h"
#include "platform/sqlite/snapshot.h"

namespace nw {
namespace {

using namespace internal;

enum class Use { Read, Write };

/// A server's bindery as the user of one connection may see and change it.
class Bindery {
public:
    Bindery(Database& database, Connection connection)
        : session(Reach(database, connection)), supervisor(IsSupervisor(database, session)), database_(database)
    {
    }

    // Takes the low four bits for reading and the high four for writing. With 0x31 the read level
    // is 1, anybody logged in, and the write level 3, supervisors. Level 2 admits supervisors
    // besides the object itself, and a level above 3 admits nobody, not even them.
    bool Allows(Use use, Security security, ObjectId object) const
    {
        switch (use == Use::Read ? security & 0x0F : security >> 4) {
        case 0: return true;
        case 1: return session.user != 0;
        case 2: return session.user == object || supervisor;
        case 3: return supervisor;
        default: return false;
        }
    }

    // Looks up the object's own security. An id without a row gives no value and is refused.
    bool Allows(Use use, ObjectId object) const
    {
        const auto security = database_.Value<Security>("SELECT security FROM objects WHERE id = ?", object);
        return security && Allows(use, *security, object);
    }

    // An object that exists but may not be read gives the same code as one that does not exist, so
    // the caller cannot tell the two apart.
    ObjectId Get(const Object& object) const
    {
        const auto id = FindObject(database_, session.server, object);
        Require(id && Allows(Use::Read, *id), kNoSuchObject);
        return *id;
    }

    // The database narrows by server, type and id; the pattern and the read right are applied here
    // to what it returns. The default for last is the highest id, which leaves the range open. The
    // range has to include both ends, since GetObjectName passes one id for both.
    std::vector<Object> Scan(std::string_view pattern, ObjectType type, ObjectId first,
                             ObjectId last = kScanStart) const
    {
        std::vector<Object> objects = BinderyObjects(database_, session.server, type, first, last);
        std::erase_if(objects, [&](const Object& object) {
            return !base::MatchesWildcard(pattern, object.name) || !Allows(Use::Read, object.id);
        });
        return objects;
    }

    // Carries the object's id along with the value, so that a caller can change the property
    // without looking the object up again.
    struct Property {
        ObjectId object;
        base::Bytes value;
    };

    /// Without a kind, a property of either will do.
    Property Open(const Object& object, std::string_view name, std::optional<PropertyKind> kind, Use use) const
    {
        // The order of the checks decides which code the caller sees: object, property, right,
        // then kind. Get asks for the read right on the object even when the property is opened
        // for writing.
        const ObjectId id = Get(object);
        auto row = database_.Query("SELECT kind, security, value FROM properties WHERE object = ? AND name = ?", id,
                                   base::ToUpper(name));
        Require(row.Next(), kNoSuchProperty);
        // The property has a security byte of its own. The object's id goes with it because level
        // 2 compares the user with the object that holds the property.
        Require(Allows(use, row.Get<Security>(1), id), use == Use::Read ? kNoPropertyReadRight : kNoPropertyWriteRight);
        // The code follows the kind that was asked for: wanting a set and finding an item gives
        // kNotSetProperty.
        Require(!kind || kind == row.Get<PropertyKind>(0),
                kind == PropertyKind::Set ? kNotSetProperty : kNotItemProperty);
        return {id, row.Blob(2)};
    }

    // Must stay declared before supervisor: members are initialised in the order of their
    // declaration, and supervisor is computed from session.
    const Session session;
    const bool supervisor;

private:
    Database& database_;
};

// Turns an empty scan into kNoSuchObject. ScanObject depends on the list being in order of id;
// otherwise going on from the object returned would skip others.
Object First(const std::vector<Object>& objects)
{
    Require(!objects.empty(), kNoSuchObject);
    return objects.front();
}

std::size_t SegmentOffset(int segment)
{
    // Rejects 0 and negative numbers before the cast, which would turn them into huge offsets.
    // Segment 1 starts at 0 and segment 3 at 256.
    Require(segment >= 1, kNoSuchSegment);
    return static_cast<std::size_t>(segment - 1) * kSegmentSize;
}

} // namespace

Result<std::uint8_t> GetBinderyAccessLevel(Connection connection)
{
    return Query("GetBinderyAccessLevel", [&](Database& database) {
        // Taken before the Bindery is built, since its constructor already reads the session and
        // the supervisor's right from the database.
        const sql::Snapshot snapshot(database);
        const Bindery bindery(database, connection);
        if (bindery.session.user == 0)
            return kAnonymousLevel;
        return bindery.supervisor ? kSupervisorLevel : kUserLevel;
    });
}

Result<Object> ScanObject(Connection connection, std::string_view pattern, ObjectType type, ObjectId after)
{
    return Query("ScanObject", [&](Database& database) {
        // kScanStart is also the highest id, so it is translated to 0 rather than counted on from.
        // After id 7 the scan goes on at 8, whether or not 7 still exists.
        return First(Bindery(database, connection).Scan(pattern, type, after == kScanStart ? 0 : after + 1));
    });
}

Result<std::vector<Object>> ScanObjects(Connection connection, std::string_view pattern, ObjectType type)
{
    return Query("ScanObject",
                 [&](Database& database) { return Bindery(database, connection).Scan(pattern, type, 0); });
}

Result<ObjectId> GetObjectID(Connection connection, const Object& object)
{
    return Query("GetObjectID", [&](Database& database) { return Bindery(database, connection).Get(object); });
}

Result<Object> GetObjectName(Connection connection, ObjectId id)
{
    return Query("GetObjectName", [&](Database& database) {
        // Going through Scan applies the read right as well, so the name of an unreadable object
        // is reported as missing.
        return First(Bindery(database, connection).Scan("*", ObjectType::Any, id, id));
    });
}

Code CreateObject(Connection connection, const Object& object, Security security)
{
    return Update("CreateObject", [&](Database& database) {
        const Bindery bindery(database, connection);
        Require(bindery.supervisor, kNoObjectCreateRight);
        InsertObject(database, bindery.session.server, object, security);
    });
}

Code DeleteObject(Connection connection, const Object& object)
{
    return Update("DeleteObject", [&](Database& database) {
        const Bindery bindery(database, connection);
        const ObjectId id = bindery.Get(object);
        // The supervisor test comes first and keeps the DELETE from running for others. Objects
        // without a server are not deleted even for a supervisor: no row matches, and the same
        // code results.
        Require(bindery.supervisor && database.Execute("DELETE FROM objects WHERE id = ? AND server IS NOT NULL", id),
                kNoObjectDeleteRight);
    });
}

Code ChangeObjectPassword(Connection connection, const Object& object, std::string_view oldPassword,
                          std::string_view newPassword)
{
    return Update("ChangeObjectPassword", [&](Database& database) {
        const Bindery bindery(database, connection);
        const ObjectId id = bindery.Get(object);
        // Whoever may write the object needs no old password. With security 0x31 a plain user
        // fails this test even for their own object, and must then be that object and give the old
        // password. Identity is checked first, so the answer tells nobody else whether a password
        // fits.
        if (!bindery.Allows(Use::Write, id)) {
            Require(id == bindery.session.user, kNoPropertyWriteRight);
            Require(HasPassword(database, id, oldPassword), kWrongPassword);
        }
        // Stands after the checks above because its code reveals that the new password equals the
        // present one.
        Require(!HasPassword(database, id, newPassword), kPasswordNotUnique);
        StorePassword(database, id, newPassword);
    });
}

Code VerifyObjectPassword(Connection connection, const Object& object, std::string_view password)
{
    return Query("VerifyObjectPassword", [&](Database& database) {
        // Uses FindObject instead of Get, so a password can be verified for an object that the
        // connection may not read, such as before a login.
        const auto id = FindObject(database, Reach(database, connection).server, object);
        Require(HasPassword(database, Require(id, kNoSuchObject), password), kWrongPassword);
    });
}

Code CreateProperty(Connection connection, const Object& object, std::string_view property, PropertyKind kind,
                    Security security)
{
    return Update("CreateProperty", [&](Database& database) {
        const Bindery bindery(database, connection);
        const ObjectId id = bindery.Get(object);
        // The property does not exist yet, so the object's write level decides.
        Require(bindery.Allows(Use::Write, id), kNoPropertyCreateRight);
        Require(InsertProperty(database, id, property, kind, security), kPropertyExists);
    });
}

Code ChangePropertySecurity(Connection connection, const Object& object, std::string_view property, Security security)
{
    return Update("ChangePropertySecurity", [&](Database& database) {
        // The right is judged by the security in force before the change. A caller who raises the
        // write level above their own cannot lower it again.
        const ObjectId id = Bindery(database, connection).Open(object, property, std::nullopt, Use::Write).object;
        database.Execute("UPDATE properties SET security = ? WHERE object = ? AND name = ?", security, id,
                         base::ToUpper(property));
    });
}

Result<base::Bytes> ReadPropertyValue(Connection connection, const Object& object, std::string_view property,
                                      int segment)
{
    return Query("ReadPropertyValue", [&](Database& database) {
        const auto item = Bindery(database, connection).Open(object, property, PropertyKind::Item, Use::Read);
        // A value of 256 bytes has segments 1 and 2; segment 3 would start at its end, gives
        // nothing and is refused. A property with an empty value has no segment 1 either.
        const base::ByteView bytes = base::RecordReader(item.value).Slice(SegmentOffset(segment), kSegmentSize);
        Require(!bytes.empty(), kNoSuchSegment);
        // Copies the bytes out, as item ends with this callback.
        return base::Bytes(bytes.begin(), bytes.end());
    });
}

Code WritePropertyValue(Connection connection, const Object& object, std::string_view property, int segment,
                        base::ByteView value)
{
    return Update("WritePropertyValue", [&](Database& database) {
        auto item = Bindery(database, connection).Open(object, property, PropertyKind::Item, Use::Write);
        const std::size_t offset = SegmentOffset(segment);
        Require(value.size() <= kSegmentSize, kInvalidParameter);
        // A segment may be replaced or added directly at the end, but no gap may arise: with 128
        // bytes stored, segment 2 is allowed and segment 3 is not.
        Require(offset <= item.value.size(), kNoSuchSegment);
        // Drops the segment being written and whatever follows it. Ten bytes written as segment 2
        // of a longer value cut it to 128, extend it to 138 and are then padded to 256.
        item.value.resize(offset);
        item.value.insert(item.value.end(), value.begin(), value.end());
        item.value.resize(offset + kSegmentSize);
        StoreValue(database, item.object, property, item.value);
    });
}

Code AddObjectToSet(Connection connection, const Object& object, std::string_view property, const Object& member)
{
    return Update("AddObjectToSet", [&](Database& database) {
        const Bindery bindery(database, connection);
        const ObjectId id = bindery.Open(object, property, PropertyKind::Set, Use::Write).object;
        // The member has to be readable for the caller too, otherwise kNoSuchObject results. An
        // object already in the set is reported and not added twice.
        Require(InsertMember(database, id, property, bindery.Get(member)), kAlreadyMember);
    });
}

Code DeleteObjectFromSet(Connection connection, const Object& object, std::string_view property, const Object& member)
{
    return Update("DeleteObjectFromSet", [&](Database& database) {
        const Bindery bindery(database, connection);
        const ObjectId id = bindery.Open(object, property, PropertyKind::Set, Use::Write).object;
        // The count of deleted rows tells whether the object was a member, so no separate lookup
        // is needed.
        Require(database.Execute("DELETE FROM members WHERE object = ? AND property = ? AND member = ?", id,
                                 base::ToUpper(property), bindery.Get(member)) != 0,
                kNoSuchMember);
    });
}

Code IsObjectInSet(Connection connection, const Object& object, std::string_view property, const Object& member)
{
    return Query("IsObjectInSet", [&](Database& database) {
        const Bindery bindery(database, connection);
        // Asks only for the read right on the set, but the member must still be visible to the
        // caller; one that is hidden gives kNoSuchObject, not kNoSuchMember.
        const ObjectId id = bindery.Open(object, property, PropertyKind::Set, Use::Read).object;
        Require(IsMember(database, id, property, bindery.Get(member)), kNoSuchMember);
    });
}

} // namespace nw
