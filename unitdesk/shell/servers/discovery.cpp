/*
 * Finds file servers and works out which of them run tape or jukebox servers, whether they belong
 * to the workstation's directory tree, and how the user is logged in. ScanServers rebuilds a map
 * of entries from the bindery, then adds kind bits from advertisements and from a semaphore check
 * on connected servers. The remaining queries work on one entry: its directory type is kept once
 * found, its kinds are read again on force, and its login state is read anew by each refresh or
 * check.
 */
#include "unitdesk/shell/servers/discovery.h"

#include "platform/base/text.h"
#include "platform/netware/bindery.h"
#include "platform/netware/directory_session.h"
#include "platform/netware/semaphores.h"

namespace unitdesk {
namespace {

constexpr char kRunningSemaphore[] = "D60STATE";
constexpr int kRunning = 2;
// Bindery access levels above this one count as supervisor.
constexpr int kHighestUserLevel = 50;

/// How a server of one kind shows in the bindery.
struct Advertisement {
    // A bit, since one server can be of both kinds.
    ServerKind kind;
    std::string prefix;
    nw::ObjectType type;
};

const Advertisement kTape{kTapeServer, "TS@", nw::ObjectType::TapeServer};
const Advertisement kJukebox{kJukeboxServer, "JMS@", nw::ObjectType::JukeboxServer};

void MarkAdvertised(nw::Connection connection, const Advertisement& advertisement, ServerMap& map)
{
    for (const nw::Object& object :
         nw::ScanObjects(connection, advertisement.prefix + '*', advertisement.type).ValueOr({})) {
        // The prefix is cut off to get the map's name: "TS@ALPHA" marks the entry ALPHA.
        // Advertised servers that the map lacks are passed over, and bits already set stay.
        if (CServerEntry* entry = FindServer(object.name.substr(advertisement.prefix.size()), map))
            entry->kinds |= advertisement.kind;
    }
}

/// Fails with nw::kInsufficientSpace where nothing could be written to read the state, which says nothing of the tape
/// server.
nw::Result<bool> RunsTapeServer(nw::Connection connection)
{
    // A status that cannot be read counts as not logged in.
    if (!nw::GetConnectionStatus(connection).ValueOr({}).Has(nw::kLoggedIn))
        return false;
    // Opening makes the semaphore if nobody holds it, so our own opening proves nothing.
    const auto semaphore = nw::Semaphore::Open(connection, kRunningSemaphore);
    if (semaphore.Error() == nw::kInsufficientSpace)
        return semaphore.Error();
    // Our own opening accounts for one, so a count of 2 or more means that someone else holds the
    // semaphore. The value must also say running, as a holder may be in another state.
    return semaphore && semaphore->OpenCount() > 1 && semaphore->Examine().ValueOr({}).value == kRunning;
}

std::uint16_t FindServerKinds(const CServerEntry& entry)
{
    const auto connection = nw::GetDefaultConnectionID();
    if (!connection)
        return 0;
    const auto advertises = [&](const Advertisement& advertisement) {
        return bool(nw::ScanObject(*connection, advertisement.prefix + entry.name, advertisement.type));
    };
    // The advertisement is tried first, and the semaphore is opened only if that finds nothing. An
    // unreadable state counts as not running here.
    const bool tape = advertises(kTape) || RunsTapeServer(nw::GetConnectionID(entry.name).ValueOr(0)).ValueOr(false);
    return (tape ? kTapeServer : 0) | (advertises(kJukebox) ? kJukeboxServer : 0);
}

/// Empty without a directory client.
std::optional<std::string> WorkstationTree()
{
    const auto monitored = nw::ds::GetMonitoredConnection();
    // Only a client failure means that there is no directory client. After other errors the search
    // goes on over the connection list, and an empty string says that no tree was found.
    if (monitored.Error() == nw::kClientFailure)
        return std::nullopt;
    if (monitored)
        return nw::ds::GetTreeName(*monitored).ValueOr({});
    using nw::ds::kInfoAuthenticated, nw::ds::kInfoDirectory;
    // Goes from the strictest demand to none: directory and authenticated, then directory, then
    // every connection, as zero bits exclude nothing. The first tree name that can be read wins.
    for (const int bits : {kInfoDirectory | kInfoAuthenticated, int{kInfoDirectory}, 0}) {
        for (const nw::Connection connection : ConnectionsWith(static_cast<std::uint8_t>(bits))) {
            if (const auto tree = nw::ds::GetTreeName(connection))
                return *tree;
        }
    }
    return std::string();
}

void FindDirectoryType(CServerEntry& entry, bool attach)
{
    nw::Connection connection = nw::GetConnectionID(entry.name).ValueOr(0);
    // Without attach the type is judged from an existing connection alone, and no new one is made.
    if (!connection && attach)
        connection = nw::AttachToFileServer(entry.name).connection;
    // The type stays unknown, so that TypeOf tries again on the next call.
    if (!connection)
        return;

    // Bindery is the result unless every check below succeeds. A directory server in a different
    // tree from the workstation's therefore counts as Bindery too.
    entry.directoryType = DirectoryType::Bindery;
    entry.tree.clear();
    const auto ownTree = WorkstationTree();
    const auto tree = nw::ds::GetTreeName(connection);
    const bool inDirectory = nw::ds::GetConnectionInfo(connection).ValueOr(0) & nw::ds::kInfoDirectory;
    if (!ownTree || !tree || !inDirectory || !base::EqualsIgnoringCase(*ownTree, *tree))
        return;

    entry.directoryType = DirectoryType::Directory;
    entry.tree = *tree;
    if (const auto context = nw::ds::Context::Create())
        entry.nameContext = context->NameContext();
}

DirectoryType TypeOf(CServerEntry& entry, bool attach)
{
    // A known type is returned without asking the network again, whatever attach says.
    if (entry.directoryType == DirectoryType::Unknown)
        FindDirectoryType(entry, attach);
    return entry.directoryType;
}

bool HasKind(CServerEntry& entry, ServerKind kind, bool force)
{
    // Replaces all the kind bits, including those that ScanServers had gathered. Without force the
    // stored bits answer.
    if (force)
        entry.kinds = FindServerKinds(entry);
    return entry.kinds & kind;
}

void ReadServerState(CServerEntry& entry, bool withRights)
{
    // Clearing first means that a server without a connection does not keep the state of an
    // earlier read.
    entry.ClearState();
    const auto connection = nw::GetConnectionID(entry.name);
    if (!connection)
        return;
    entry.attached = true;
    const nw::ConnectionStatus status = nw::GetConnectionStatus(*connection).ValueOr({});
    if (status.Has(nw::kDirectoryConnection)) {
        // DirectoryUser also stores the user's name in the entry, which the rights check on the
        // next line needs.
        entry.loggedIn = status.Has(nw::kAuthenticated) && DirectoryUser(entry);
        entry.supervisor = withRights && entry.loggedIn && HasSupervisorEntryRight(*connection, entry);
        return;
    }
    entry.loggedIn = status.Has(nw::kLoggedIn);
    if (withRights && entry.loggedIn) {
        entry.user = status.user;
        entry.supervisor = nw::GetBinderyAccessLevel(*connection).ValueOr(0) > kHighestUserLevel;
    }
}

} // namespace

void ScanServers(ServerMap& map)
{
    const auto home = nw::GetDefaultConnectionID();
    if (!home)
        return;
    // The map is cleared only after a default connection is found, so without one the caller keeps
    // its earlier list.
    ClearServers(map);
    for (const nw::Object& server : nw::ScanObjects(*home, "*", nw::ObjectType::FileServer).ValueOr({})) {
        if (CServerEntry* entry = AddServer({.name = server.name}, map)) {
            // No attaching here, or a scan would open a connection to every server in the bindery.
            TypeOf(*entry, false);
            RefreshServerState(*entry);
        }
    }
    MarkAdvertised(*home, kTape, map);
    // Adds servers whose semaphore shows them running although they may not be advertised. If that
    // check fails, the advertised ones still stand.
    for (const std::string& name : RunningTapeServers().ValueOr({})) {
        if (CServerEntry* entry = FindServer(name, map))
            entry->kinds |= kTapeServer;
    }
    MarkAdvertised(*home, kJukebox, map);
}

bool IsDirectoryServer(CServerEntry& entry, bool attach)
{
    return TypeOf(entry, attach) == DirectoryType::Directory;
}

bool IsBinderyServer(CServerEntry& entry, bool attach)
{
    return TypeOf(entry, attach) == DirectoryType::Bindery;
}

bool IsTapeServer(CServerEntry& entry, bool force)
{
    return HasKind(entry, kTapeServer, force);
}

bool IsJukeboxServer(CServerEntry& entry, bool force)
{
    return HasKind(entry, kJukeboxServer, force);
}

nw::Result<std::vector<std::string>> RunningTapeServers()
{
    std::vector<std::string> servers;
    for (const nw::Connection listed : nw::GetConnectionList().ValueOr({})) {
        const auto name = nw::GetFileServerName(listed);
        if (!name)
            continue;
        // The connection that the client gives for the name is preferred, with the listed one as
        // fallback.
        const auto runs = RunsTapeServer(nw::GetConnectionID(*name).ValueOr(listed));
        // One state that cannot be read for lack of space fails the whole call, so a partial list
        // is not mistaken for a full one. StandFor in the server window relies on this.
        if (!runs)
            return runs.Error();
        if (*runs)
            servers.push_back(*name);
    }
    return servers;
}

bool RefreshServerState(CServerEntry& entry)
{
    ReadServerState(entry, true);
    // True needs both login and supervisor rights; CheckServerState skips the rights lookup and
    // reports login alone.
    return entry.IsLoggedIn() && entry.supervisor;
}

bool CheckServerState(CServerEntry& entry)
{
    ReadServerState(entry, false);
    return entry.IsLoggedIn();
}

bool DirectoryUser(CServerEntry& entry)
{
    if (!nw::ds::IsAuthenticated())
        return false;
    // If the name cannot be read, the entry keeps the one it had, and the user still counts as
    // authenticated.
    if (const auto context = CreateContext())
        entry.user = context->WhoAmI().ValueOr(entry.user);
    return true;
}

bool HasSupervisorEntryRight(nw::Connection connection, const CServerEntry& entry)
{
    const auto context = CreateContext();
    if (!context)
        return false;
    // The right is looked up on the server's own directory object, so its distinguished name is
    // needed first. Any failed step means no right.
    const auto server = context->GetServerDN(connection);
    return server &&
           context->GetEffectiveRights(entry.user, *server, nw::ds::kEntryRights).ValueOr(0) & nw::ds::kEntrySupervisor;
}

std::optional<nw::ds::Context> CreateContext(std::string_view nameContext)
{
    auto context = nw::ds::Context::Create();
    // All three steps must succeed: a context with the wrong flags or name context would read
    // names differently from what callers expect.
    if (!context || context->SetFlags(nw::ds::kTranslateStrings | nw::ds::kCanonicalNames).Failed() ||
        context->SetNameContext(nameContext).Failed())
        return std::nullopt;
    return *context;
}

std::vector<nw::Connection> ConnectionsWith(std::uint8_t infoBits)
{
    std::vector<nw::Connection> connections = nw::GetConnectionList().ValueOr({});
    std::erase_if(connections, [infoBits](nw::Connection connection) {
        // All the requested bits must be set, not just one. A connection whose info cannot be read
        // counts as 0 and remains only when no bits are asked for.
        return (nw::ds::GetConnectionInfo(connection).ValueOr(0) & infoBits) != infoBits;
    });
    return connections;
}

} // namespace unitdesk
