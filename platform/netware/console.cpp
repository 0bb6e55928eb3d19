/*
 * Builds and changes the simulated network directly in network.db, without the rights checks and
 * call names of the client's own calls. CreateNetwork comes first, since it makes the tables and
 * the workstation row that other calls update; a tree has to be there before a server is installed
 * into it, and a server before its volumes, objects and queues. Work of several steps runs in
 * Transact, and larger calls are put together from smaller ones: InstallServer calls AddObject,
 * Advertise and AddEntry, each with a Transact of its own inside the outer one. The inner calls
 * find the rows that the outer one has just written.
 */
#include "platform/netware/console.h"

#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/netware/directory_session.h"
#include "platform/netware/internal/objects.h"
#include "platform/netware/internal/tables.h"
#include "platform/netware/internal/tree.h"
#include "platform/netware/internal/volume_paths.h"

namespace nw::console {
namespace {

using namespace internal;

// Given both to an advertised object and to its NET_ADDRESS property.
constexpr Security kReadOnlyForAll = 0x40;

/// Servers and volumes are directories of the site.
std::string DirectoryName(std::string_view name)
{
    // The name must come out as exactly one level, or the directory would lie somewhere other than
    // directly below its parent. The level FollowPath returns is what gets stored, not the
    // caller's text.
    const auto levels = base::FollowPath({}, name);
    Require(levels && levels->size() == 1, kIllegalName);
    return levels->front();
}

// Gives the name as the server's row holds it, which is what the WHERE clauses below compare with.
// An UPDATE that matches no row is no error in SQL, so this lookup is the place where an unknown
// server can be noticed.
std::string ServerName(std::string_view server)
{
    return LoadServer(NetworkDatabase(), server).name;
}

} // namespace

void CreateNetwork(int passwordRounds)
{
    // The directory has to exist before a database file can be created in it.
    create_directories(base::SiteDirectory());
    ForgetLiveState();
    sql::Database database(NetworkFile(), sql::OpenMode::Create, kSiteFileAccess);
    // Tables and workstation row are committed together, so a failure in between leaves no tables
    // without their row.
    sql::Transaction transaction(database);
    database.ExecuteScript(kTables);
    // The one row of this table. The setters below update it without a WHERE clause and rely on
    // there being no second.
    database.Execute("INSERT INTO workstation(password_rounds) VALUES(?)", passwordRounds);
    transaction.Commit();
}

void SetDirectoryClient(bool running)
{
    // Context::Create selects its row by this column, so with false it fails with
    // kContextCreationFailed.
    NetworkDatabase().Execute("UPDATE workstation SET directory_client = ?", running);
}

void SetConnectionSlots(int count)
{
    NetworkDatabase().Execute("UPDATE workstation SET connection_slots = ?", count);
}

void SetNameContext(std::string_view container)
{
    // Context::Create reads this as the name context a new context starts with.
    NetworkDatabase().Execute("UPDATE workstation SET name_context = ?", container);
}

std::string GetNameContext()
{
    return Require(NetworkDatabase().Value<std::string>("SELECT name_context FROM workstation"), kClientFailure);
}

void CreateTree(std::string_view tree)
{
    Transact([&](Database& database) {
        // Length and duplicates are judged on the plain name, the form the objects table keeps;
        // the padded form is used for advertising.
        const std::string name = PlainTreeName(tree);
        Require(!name.empty() && name.size() <= ds::kTreeNameLength, kIllegalEntryName);
        Require(!database.Exists("SELECT 1 FROM objects WHERE tree = ?", name), kEntryExists);
        // A tree exists as its root: a row of class Top with an empty name. That is why any row
        // bearing the tree's name is enough to refuse a second one.
        database.Execute("INSERT INTO objects(tree, name, class) VALUES(?, '', 'Top')", name);
    });
}

ObjectId AddEntry(std::string_view treeName, std::string_view name, const std::vector<ds::AttributeValue>& values)
{
    return Transact([&](Database& database) {
        Tree tree(database, treeName);
        // Context::AddObject takes the same two steps, but asks for the right to add between them.
        return tree.Add(tree.PlaceOf(name), values);
    });
}

void AddValue(std::string_view treeName, std::string_view name, const ds::AttributeValue& value)
{
    Transact([&](Database& database) {
        Tree tree(database, treeName);
        tree.Modify(tree.Get(name), {{ds::ChangeKind::AddValue, value.attribute, value.value}});
    });
}

std::optional<ObjectId> FindEntry(std::string_view tree, std::string_view name)
{
    return Tree(NetworkDatabase(), tree).Find(name);
}

std::vector<std::string> ListEntries(std::string_view treeName, std::string_view container)
{
    const Tree tree(NetworkDatabase(), treeName);
    std::vector<ObjectId> children = tree.Children(tree.Get(container));
    // Ids stand in for age here: ascending order is what puts the oldest first.
    std::ranges::sort(children);
    std::vector<std::string> names;
    for (const ObjectId child : children)
        names.push_back(SpellName({tree.NameOf(child)}, true));
    return names;
}

bool HasClass(std::string_view tree, std::string_view name)
{
    return FindClass(NetworkDatabase(), PlainTreeName(tree), name).has_value();
}

void DefineClass(std::string_view tree, const ds::ClassDefinition& definition)
{
    Transact([&](Database& database) { InsertClass(database, Tree(database, tree).Name(), definition); });
}

void InstallServer(const ServerSetup& setup)
{
    Transact([&](Database& database) {
        const std::string name = DirectoryName(setup.name);
        // The server's row comes first because AddObject, Advertise and LoadServer below all look
        // the server up by name.
        database.Execute("INSERT INTO servers(name, major, minor) VALUES(?, ?, ?)", name, setup.majorVersion,
                         setup.minorVersion);
        AddObject(name, {"SUPERVISOR"});
        Advertise(name, {name, ObjectType::FileServer});
        if (setup.tree.empty())
            return;
        // Server and entry need each other: the entry holds the address taken from the server's
        // row, and the row holds the entry's id. So the row is written without it and completed by
        // the UPDATE. A server FS1 in container O=LAB gets the entry name "FS1.O=LAB".
        const ObjectId entry =
            AddEntry(setup.tree, name + '.' + setup.container,
                     {{"Object Class", "NCP Server"}, {"Network Address", AddressOf(LoadServer(database, name))}});
        database.Execute("UPDATE servers SET entry = ? WHERE name = ?", entry, name);
        // Each server of a tree advertises it, so two servers leave two rows of the same name and
        // type that differ in their advertiser.
        Advertise(name, {ds::PadTreeName(setup.tree), ObjectType::Tree});
    });
}

ServerSetup GetSetup(std::string_view serverName)
{
    Database& database = NetworkDatabase();
    const Server server = LoadServer(database, serverName);
    auto row = database.Query("SELECT major, minor FROM servers WHERE id = ?", server.id);
    Require(row.Next(), kUnknownServer);
    // The container comes back as a typed full name, whatever form InstallServer was given. A
    // bindery server has no tree to ask, so both fields stay empty.
    return {server.name, row.Get<int>(0), row.Get<int>(1), server.tree,
            server.tree.empty() ? "" : SpellName({Tree(database, server.tree).NameOf(server.container)}, true)};
}

void AddVolume(std::string_view serverName, std::string_view volume)
{
    Transact([&](Database& database) {
        const Server server = LoadServer(database, serverName);
        const std::string name = DirectoryName(volume);
        // The row goes in before the directory is made, so a refused insert creates no directory.
        database.Execute("INSERT INTO volumes VALUES(?, ?)", server.name, name);
        create_directories(VolumeRoot(database, server, name));
        if (server.tree.empty())
            return;
        Tree tree(database, server.tree);
        // The entry lies in the server's own container and joins both names: volume SYS of FS1
        // becomes CN "FS1_SYS", while Host Resource Name keeps the bare "SYS".
        tree.Add({server.container, {"CN", server.name + '_' + name}},
                 {{"Object Class", "Volume"},
                  {"Host Server", SpellName({tree.NameOf(server.entry)}, true)},
                  {"Host Resource Name", name}});
    });
}

void SetVersion(std::string_view server, int majorVersion, int minorVersion)
{
    NetworkDatabase().Execute("UPDATE servers SET major = ?, minor = ? WHERE name = ?", majorVersion, minorVersion,
                              ServerName(server));
}

void SetSftLevel(std::string_view server, int level)
{
    NetworkDatabase().Execute("UPDATE servers SET sft_level = ? WHERE name = ?", level, ServerName(server));
}

void SetReachable(std::string_view server, bool reachable)
{
    // Changes the server's row alone and leaves the connections table as it is. Context::Login
    // passes over servers that are not reachable.
    NetworkDatabase().Execute("UPDATE servers SET reachable = ? WHERE name = ?", reachable, ServerName(server));
}

void SetClockOffset(std::string_view server, std::chrono::seconds aheadOfWorkstation)
{
    // GetFileServerDateAndTime adds these seconds to the workstation's time, so a positive value
    // puts the server ahead.
    NetworkDatabase().Execute("UPDATE servers SET clock_offset = ? WHERE name = ?", aheadOfWorkstation.count(),
                              ServerName(server));
}

base::HostPath Locate(std::string_view server, std::string_view path)
{
    Database& database = NetworkDatabase();
    return VolumePath(database, LoadServer(database, server), path).host;
}

void SetTrustee(std::string_view serverName, std::string_view path, ObjectId object, FileRights rights)
{
    Transact([&](Database& database) {
        const Server server = LoadServer(database, serverName);
        StoreTrustee(database, server, VolumePath(database, server, path), object, rights);
    });
}

void Advertise(std::string_view serverName, const Object& object)
{
    Transact([&](Database& database) {
        const Server server = LoadServer(database, serverName);
        // The row names an advertiser, by which StopAdvertising finds it again. The name is put
        // into upper case here and there alike, since the two must match exactly.
        const auto id = static_cast<ObjectId>(
            database.Insert("INSERT INTO objects(advertiser, name, type, security) VALUES(?, ?, ?, ?)", server.name,
                            base::ToUpper(object.name), object.type, kReadOnlyForAll));
        InsertProperty(database, id, "NET_ADDRESS", PropertyKind::Item, kReadOnlyForAll);
        StoreValue(database, id, "NET_ADDRESS", AddressOf(server));
    });
}

void StopAdvertising(std::string_view server, const Object& object)
{
    // Takes out this server's row only; the same object advertised by another server stays. When
    // nothing matches, nothing happens.
    NetworkDatabase().Execute("DELETE FROM objects WHERE advertiser = ? AND name = ? AND type = ?", ServerName(server),
                              base::ToUpper(object.name), object.type);
}

ObjectId AddObject(std::string_view server, const Object& object)
{
    return Transact([&](Database& database) {
        return InsertObject(database, LoadServer(database, server), object, kLoggedReadSupervisorWrite);
    });
}

ObjectId AddQueue(std::string_view server, const Object& queue, std::string_view directory)
{
    return Transact(
        [&](Database& database) { return InsertQueue(database, LoadServer(database, server), queue, directory); });
}

std::optional<ObjectId> FindObject(std::string_view server, const Object& object)
{
    Database& database = NetworkDatabase();
    // The qualifier is needed because the function of the same name in this namespace hides the
    // internal one from ordinary lookup.
    return internal::FindObject(database, LoadServer(database, server), object);
}

void SetPassword(ObjectId object, std::string_view password)
{
    Transact([&](Database& database) { StorePassword(database, object, password); });
}

void SetProperty(ObjectId object, std::string_view property, base::ByteView value)
{
    Transact([&](Database& database) {
        // The property has to be there before it can take a value. AddToSet keeps the same order,
        // with a set property and another security.
        InsertProperty(database, object, property, PropertyKind::Item, kLoggedReadSupervisorWrite);
        StoreValue(database, object, property, value);
    });
}

void AddToSet(ObjectId object, std::string_view property, ObjectId member)
{
    Transact([&](Database& database) {
        InsertProperty(database, object, property, PropertyKind::Set, kObjectReadSupervisorWrite);
        InsertMember(database, object, property, member);
    });
}

// The program holds the semaphore from its start on, which network.db keeps, and now, which the live tables keep.
void HoldSemaphore(std::string_view server, std::string_view name, int value)
{
    Transact([&](Database& database) {
        // Drops the hold of an earlier call, so that holding twice still leaves one program holder
        // and one release is enough.
        ReleaseSemaphore(server, name);
        for (const std::string schema : {"main", "live"}) {
            // A new semaphore gets its id from the database, an existing one takes the new value,
            // and RETURNING gives the id either way; DO NOTHING would return no row on a conflict.
            // The id is fetched for each schema because the two tables number their rows
            // separately.
            const auto semaphore = database.Value<std::int64_t>(
                "INSERT INTO " + schema +
                    ".semaphores VALUES(NULL, ?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3 RETURNING id",
                ServerName(server), name, value);
            // No connection is named, and a holder without one is what ReleaseSemaphore looks for.
            database.Execute("INSERT INTO " + schema + ".semaphore_holders(semaphore) VALUES(?)", semaphore);
        }
    });
}

void ReleaseSemaphore(std::string_view server, std::string_view name)
{
    Transact([&](Database& database) {
        for (const std::string schema : {"main", "live"}) {
            // Holders that have a connection are workstations' and stay. The schema is joined into
            // the text because SQL takes no parameter for a table's name; it comes from the fixed
            // list above.
            database.Execute("DELETE FROM " + schema +
                                 ".semaphore_holders WHERE connection IS NULL AND semaphore = (SELECT id FROM " +
                                 schema + ".semaphores WHERE server = ? AND name = ?)",
                             ServerName(server), name);
        }
    });
}

std::optional<int> SemaphoreValue(std::string_view server, std::string_view name)
{
    // Reads the live table, the value as it is now, not the starting value in network.db.
    return NetworkDatabase().Value<int>("SELECT value FROM live.semaphores WHERE server = ? AND name = ?",
                                        ServerName(server), name);
}

Connection Attach(std::string_view server)
{
    return Transact([&](Database& database) { return Connect(database, server); });
}

void LogIn(std::string_view server, ObjectId user, LoginKind kind)
{
    Transact([&](Database& database) {
        // A directory login concerns the workstation as well as the connection, so both are set,
        // as in Context::Login. A bindery login leaves the directory user alone.
        if (kind == LoginKind::Directory)
            SetDirectoryUser(database, user);
        SetUser(database, Connect(database, server), user, kind == LoginKind::Directory);
    });
}

} // namespace nw::console
