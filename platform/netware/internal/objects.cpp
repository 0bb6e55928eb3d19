/*
 * Keeps bindery objects, their passwords, properties and set members as database rows tied
 * together by object id. FindObject picks from what BinderyObjects lists, and InsertObject asks
 * FindObject first, so one server's bindery refuses a second object of the same name and type.
 * InsertQueue goes through InsertObject and then gives the queue its properties. A property has to
 * be inserted before its value is stored, since StoreValue only updates. Names are turned to upper
 * case on their way into the tables, and refusals are thrown.
 */
#include "platform/netware/internal/objects.h"

#include "platform/base/text.h"
#include "platform/netware/passwords.h"

namespace nw::internal {
namespace {

constexpr std::size_t kLongestObjectName = 47;
constexpr std::size_t kLongestPropertyName = 15;
constexpr Security kSupervisorsOnly = 0x33;

bool IsValidName(std::string_view name, std::size_t longest)
{
    // The length limit is inclusive: an object name of 47 characters passes and one of 48 is
    // refused.
    return !name.empty() && name.size() <= longest && name.find_first_of("/\\:;,*?") == name.npos;
}

} // namespace

std::vector<Object> BinderyObjects(Database& database, const Server& server, ObjectType type, ObjectId first,
                                   ObjectId last)
{
    // The users and groups in a directory server's own container show in its bindery too.
    std::vector<Object> objects;
    // Both ends of the id range count. ObjectType::Any switches the type condition off, and an
    // entry of the container without a bindery type is left out.
    for (const sql::Row& row :
         database.Query("SELECT name, type, id FROM objects WHERE id BETWEEN ?1 AND ?2 AND (?3 OR type = ?4) "
                        "AND (server = ?5 OR advertiser IS NOT NULL OR (parent = ?6 AND type IS NOT NULL)) ORDER BY id",
                        first, last, type == ObjectType::Any, type, server.name, server.container))
        objects.push_back({row.Text(0), row.Get<ObjectType>(1), row.Get<ObjectId>(2)});
    return objects;
}

std::optional<ObjectId> FindObject(Database& database, const Server& server, const Object& object)
{
    // The wanted id doubles as the start of the scan. Id 0 scans from the beginning and takes the
    // lowest id that fits; with id 7, a namesake with id 9 is listed but passed over, because name
    // and id must both agree.
    for (const Object& candidate : BinderyObjects(database, server, object.type, object.id)) {
        if (base::EqualsIgnoringCase(candidate.name, object.name) && (object.id == 0 || object.id == candidate.id))
            return candidate.id;
    }
    return std::nullopt;
}

ObjectId InsertObject(Database& database, const Server& server, const Object& object, Security security)
{
    // Any is a wildcard for searches, so it can't be the type of a stored object.
    Require(IsValidName(object.name, kLongestObjectName) && object.type != ObjectType::Any, kIllegalName);
    // The id is left out of this search, so a namesake of the same type counts whatever its id,
    // including an advertised object or one from the server's container.
    Require(!FindObject(database, server, {object.name, object.type}), kObjectExists);
    return static_cast<ObjectId>(database.Insert("INSERT INTO objects(server, name, type, security) VALUES(?, ?, ?, ?)",
                                                 server.name, base::ToUpper(object.name), object.type, security));
}

ObjectId InsertQueue(Database& database, const Server& server, const Object& queue, std::string_view directory)
{
    const ObjectId id = InsertObject(database, server, queue, kLoggedReadSupervisorWrite);
    // This must come before StoreValue, whose update would otherwise match no row and lose the
    // directory.
    InsertProperty(database, id, "Q_DIRECTORY", PropertyKind::Item, kSupervisorsOnly);
    StoreValue(database, id, "Q_DIRECTORY", base::AsBytes(directory));
    for (const char* set : {"Q_SERVERS", "Q_USERS", "Q_OPERATORS"})
        InsertProperty(database, id, set, PropertyKind::Set, kLoggedReadSupervisorWrite);
    return id;
}

bool HasPassword(Database& database, ObjectId object, std::string_view password)
{
    // A missing hash is compared as an empty one, which is also what StorePassword writes for an
    // empty password.
    const auto hash = database.Value<std::string>("SELECT password FROM objects WHERE id = ?", object);
    return MatchesPassword(hash.value_or(""), password);
}

void StorePassword(Database& database, ObjectId object, std::string_view password)
{
    database.Execute("UPDATE objects SET password = ? WHERE id = ?", password.empty() ? "" : HashPassword(password),
                     object);
}

bool InsertProperty(Database& database, ObjectId object, std::string_view name, PropertyKind kind, Security security)
{
    Require(IsValidName(name, kLongestPropertyName), kIllegalName);
    // A property that is there already keeps its kind, security and value; the ignored insert
    // changes 0 rows, which gives false.
    return database.Execute("INSERT OR IGNORE INTO properties(object, name, kind, security) VALUES(?, ?, ?, ?)", object,
                            base::ToUpper(name), kind, security) != 0;
}

void StoreValue(Database& database, ObjectId object, std::string_view property, base::ByteView value)
{
    base::Bytes segments(value.begin(), value.end());
    // Rounds up to whole segments. If a segment were 128 bytes, 130 bytes would become (130 + 127)
    // / 128 = 2 segments, or 256 bytes; an empty value stays empty.
    segments.resize((segments.size() + kSegmentSize - 1) / kSegmentSize * kSegmentSize);
    database.Execute("UPDATE properties SET value = ? WHERE object = ? AND name = ?", segments, object,
                     base::ToUpper(property));
}

bool InsertMember(Database& database, ObjectId object, std::string_view property, ObjectId member)
{
    // The table's key covers object, property and member, so a repeated member changes no row.
    // Whether the object has such a property is not checked here.
    return database.Execute("INSERT OR IGNORE INTO members VALUES(?, ?, ?)", object, base::ToUpper(property), member) !=
           0;
}

bool IsMember(Database& database, ObjectId object, std::string_view property, ObjectId member)
{
    return database.Exists("SELECT 1 FROM members WHERE object = ? AND property = ? AND member = ?", object,
                           base::ToUpper(property), member);
}

} // namespace nw::internal
