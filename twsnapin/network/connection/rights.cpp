/*
 * Decides what the logged-in user may do with a server, its container or a queue, and sets the
 * queue server's rights to a directory. A check first gets the login's connection information,
 * then IsAllowed picks the way: directory connections go to an Inquiry, which asks for effective
 * rights, and other types need supervisor access in the bindery. Failures along the way are traced
 * and count as a refusal. Changing the directory's trustees reports an error code instead.
 */
#include "twsnapin/network/connection/rights.h"

#include "platform/netware/volumes.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

// The limit itself still belongs to ordinary users: level 50 is refused, 51 is accepted.
constexpr std::uint8_t kHighestUserLevel = 50;
/// All but supervisory: 251.
constexpr nw::FileRights kHomeRights = nw::kRightRead | nw::kRightWrite | nw::kRightCreate | nw::kRightErase |
                                       nw::kRightAccessControl | nw::kRightFileScan | nw::kRightModify;

/// One operation's questions to the directory about one user.
class Inquiry {
public:
    // The context is opened once and serves all questions of the operation. If that fails, the
    // object still exists, and each question answers with the error or with no.
    Inquiry(std::string_view operation, const ConnectionInfo& login)
        : operation_(operation), login_(login), context_(TWNWDSInit(ContextKind::Root, login.connection))
    {
        if (!context_)
            TracePrintf("%s :TWNWDSInit failed \n", operation_);
    }

    bool IsPossible() const { return static_cast<bool>(context_); }

    nw::Result<std::string> ServerDN() const
    {
        if (!context_)
            return context_.Error();
        return Traced(context_->GetServerDN(login_.connection), operation_ + " :NWDSGetServerDN failed %x\n");
    }

    // One of the wanted bits is enough. The bits must suit the attribute: entry rights by default,
    // attribute rights when an attribute is named.
    bool HasAnyOf(std::uint32_t wanted, std::string_view object, std::string_view attribute = ds::kEntryRights) const
    {
        if (!context_)
            return false;
        const auto rights = context_->GetEffectiveRights(login_.user, object, attribute);
        return !Failed(rights, operation_ + " :NWDSGetEffectiveRights failed %x, User %s, Object %s\n", login_.user,
                       object) &&
               (*rights & wanted) != 0;
    }

private:
    std::string operation_;
    // Held by reference, so the login must outlive the inquiry. Passing a temporary would leave it
    // dangling.
    const ConnectionInfo& login_;
    nw::Result<ds::Context> context_;
};

/// Leaves the question to `inDirectory` on a directory connection; on any other only the supervisor is allowed.
bool IsAllowed(const nw::Result<ConnectionInfo>& login, std::string* user, auto inDirectory)
{
    // A failed login refuses and leaves the caller's string as it was.
    if (!login)
        return false;
    // The name is stored before the decision, so a caller that is refused still learns who is
    // logged in.
    if (user)
        *user = login->user;
    // BinderyEmulation takes this way too, although its server has version 4.
    if (login->type != ConnectionType::Directory)
        return TWIsUserSupervisorOn3XServer(login->connection, login->user);
    return inDirectory(*login);
}

// The id has to come from the same side as the login: the directory's object for a directory
// connection, the bindery's queue server object for the other types.
nw::Result<nw::ObjectId> QueueServerID(std::string_view server, const ConnectionInfo& login)
{
    if (login.type == ConnectionType::Directory) {
        return Traced(TWGetDSObjectID(server, kQueueServerName),
                      "TWSetQServerRightsToTarnwellHomeDir :TWGetDSObjectID failed.Return :%x \n");
    }
    return Traced(nw::GetObjectID(login.connection, {std::string(kQueueServerName), nw::ObjectType::QueueServer}),
                  "TWSetQServerRightsToTarnwellHomeDir :NWGetObjectID failed.Return :%x \n");
}

} // namespace

bool TWIsUserSupervisorOn3XServer(nw::Connection connection, std::string_view user)
{
    // The id is not used. The lookup only refuses a name that the bindery does not know as a user.
    // The level read next belongs to the connection, not to the name.
    if (Failed(nw::GetObjectID(connection, {std::string(user), nw::ObjectType::User}),
               "TWIsUserSupervisorOn3XServer: NWGetObjectID failed %x, User %s\n", user))
        return false;
    const auto level = nw::GetBinderyAccessLevel(connection);
    return !Failed(level, "TWIsUserSupervisorOn3XServer:NWGetBinderyAccessLevel failed %x\n") &&
           *level > kHighestUserLevel;
}

bool isUserSupervisor(const ConnectionInfo& login, SupervisorOf form)
{
    if (login.type != ConnectionType::Directory)
        return TWIsUserSupervisorOn3XServer(login.connection, login.user);
    const Inquiry inquiry("isUserSupervisor", login);
    if (!inquiry.IsPossible())
        return false;
    // Either the right to add entries or the supervisor right will do. The lambda traces its own
    // refusal, so it can also be called for the trace alone.
    const auto mayAddTo = [&](std::string_view container) {
        if (inquiry.HasAnyOf(ds::kEntryAdd | ds::kEntrySupervisor, container))
            return true;
        TracePrintf("isUserSupervisor : User %s does not have sufficient rights to Object\n", login.user);
        TracePrintf("isUserSupervisor : Object Name %s\n", container);
        return false;
    };
    // For the root the server's own object is never looked at.
    if (form == SupervisorOf::Root)
        return mayAddTo(ds::kRoot);

    const auto server = inquiry.ServerDN();
    if (!server)
        return false;
    // Supervisor rights to the server object settle the answer. The container is asked afterwards
    // and its result is ignored.
    if (!inquiry.HasAnyOf(ds::kEntrySupervisor, *server)) {
        TracePrintf("isUserSupervisor : User %s does not have Supervisor rights to Object \n", login.user);
        return false;
    }
    // Only for the trace, which then explains why objects cannot be created beside the server.
    mayAddTo(ContainerOf(*server));
    return true;
}

bool IsServerSupervisor(MaybeText server, std::string* user)
{
    // This login carries the type that the product wants, so a server configured for bindery
    // emulation is judged by its bindery even after a directory login.
    return IsAllowed(GetConnInfoAndUser(server), user,
                     [](const ConnectionInfo& login) { return isUserSupervisor(login, SupervisorOf::Server); });
}

bool HasServerRights(MaybeText server, std::string* user)
{
    return IsAllowed(GetConnInfoAndUser(server), user, [](const ConnectionInfo& login) {
        // The same right as in the server form of isUserSupervisor, without the further question
        // about the container.
        const Inquiry inquiry("HasServerRights", login);
        const auto serverDN = inquiry.ServerDN();
        return serverDN && inquiry.HasAnyOf(ds::kEntrySupervisor, *serverDN);
    });
}

bool HasQueueRights(MaybeText server, std::string* user, MaybeText queue)
{
    // The queue is needed by the questions below and the server by the login, so both are checked
    // before anything is asked.
    if (!server || !queue)
        return false;
    const auto info = Traced(GetConnInfoAndUser(server), "HasQueueRights: TWGetServerInfo failed %x\n");
    return IsAllowed(info, user, [&](const ConnectionInfo& login) {
        const Inquiry inquiry("HasQueueRights", login);
        const auto found = inquiry.ServerDN();
        if (!found)
            return false;
        const std::string& serverDN = *found;
        const std::size_t dot = serverDN.find('.');
        // The server's name is split at its first dot, and the context keeps that dot:
        // "SRV.SALES.ORG" gives ".SALES.ORG". A name without a dot gives an empty context.
        const ServerContext place{serverDN, dot == serverDN.npos ? "" : serverDN.substr(dot)};
        // Supervisor rights to the container that holds the server are sufficient for a queue
        // there. When the name has no dot there is no container to ask about, so the queue itself
        // is asked.
        if (inquiry.HasAnyOf(ds::kEntrySupervisor, dot == serverDN.npos ? *queue : ContainerOf(serverDN)))
            return true;
        TracePrintf("HasQueueRights : User %s does not have Queue Container rigths to Server object %s\n", login.user,
                    serverDN);
        // Without container rights, write or supervisor rights to all attributes of the queue
        // object are enough. The queue's name is completed with the server's context first.
        if (inquiry.HasAnyOf(ds::kAttributeWrite | ds::kAttributeSupervisor, place.Complete(*queue),
                             ds::kAllAttributesRights))
            return true;
        TracePrintf("HasQueueRights : User %s does not have Queue rigths to Server object %s\n", login.user, serverDN);
        return false;
    });
}

bool DoesUserHAveDeletionRights(MaybeText server, std::string* user)
{
    const auto info =
        Traced(TWGetActualConnInfo(server), "DoesUserHaveDeletionRights: TWGetActualConnInfo failed %x\n");
    return IsAllowed(info, user, [](const ConnectionInfo& login) {
        const Inquiry inquiry("DoesUserHaveDeletionRights", login);
        const auto serverDN = inquiry.ServerDN();
        // Deletion is decided by the container around the server, not by the server object. Delete
        // or supervisor rights will do.
        return serverDN && inquiry.HasAnyOf(ds::kEntryDelete | ds::kEntrySupervisor, ContainerOf(*serverDN));
    });
}

nw::Code TWSetQServerRightsToTarnwellHomeDir(MaybeText server, MaybeText directory, TrusteeChange change)
{
    if (!server || !directory)
        return kMissingArgument;
    // The user's name is not needed, and asking for it could fail where the rest succeeds.
    const auto login = TWGetActualConnInfo(server, AskUser::No);
    if (Failed(login, "TWSetQServerRightsToTarnwellHomeDir :TWGetActualConnInfo Failed. %x\n"))
        return login.Error();
    // Both changes name the trustee by id, so an unknown queue server ends the call before the
    // directory is touched.
    const auto id = QueueServerID(*server, *login);
    if (!id)
        return id.Error();
    if (change == TrusteeChange::Add) {
        return Traced(nw::AddTrusteeToDirectory(login->connection, *directory, *id, kHomeRights),
                      "TWSetQServerRightsToTarnwellHomeDir :NWAddTRusteeToDirectory failed.Return :%x \n");
    }
    // Deleting takes no rights mask: the trustee is removed as a whole, not just the rights that
    // adding gives.
    return Traced(nw::DeleteTrusteeFromDirectory(login->connection, *directory, *id),
                  "TWSetQServerRightsToTarnwellHomeDir :NWDeleteTrusteeFromDirectory failed.Return :%x \n");
}

} // namespace twnet
