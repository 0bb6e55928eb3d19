#pragma once

// Builds the site in base::SiteDirectory(), for tests and for mksite:
//
//     site::AddServer("FS1").InstallProduct().RunEngine().RunTapeServer().LogIn();
//     site::AddTree("DEMO", "O=Demo").AddServer("FS2").AddFile("SYS:DATA\\A.TXT", "text").LogIn();
//     site::Server("FS1").AddUser("PAT", "secret").GrantRights("PAT", {45, 46});
//
// The network is made on first use. Each step takes effect at once, and one that cannot be done throws.
// What is missing here can be done through platform/netware/console.h.

#include "platform/netware/console.h"

namespace site {

/// The values of the semaphore "W60State".
enum class Engine { Paused = 1, Running = 2 };

inline constexpr std::string_view kEngineSemaphore = "W60State";
inline constexpr std::string_view kTapeServerSemaphore = "D60STATE";
inline constexpr std::string_view kProductHome = "SYS:\\TARNWELL";

/// Makes an empty network unless there is one. The default makes passwords cheap to hash, which suits only tests.
void CreateNetwork(int passwordRounds = 1);

/// A file of the workstation, such as "C:\WINDOWS\WIN.INI", with its drive and directories. It needs no network.
void AddLocalFile(std::string_view path, std::string_view content);

/// A server that the site has. Paths are "VOLUME:DIRECTORY\FILE". A user is a name in the server's bindery, or a full
/// name in its tree; the empty name stands for the tree's Admin, or on a bindery server for SUPERVISOR.
class Server {
public:
    explicit Server(std::string_view name);

    const std::string& Name() const { return name_; }
    nw::ObjectId UserId(std::string_view user = {}) const;
    /// Where the path lies on this machine, whether the workstation is logged in or not.
    base::HostPath Locate(std::string_view path) const;

    Server SetVersion(int majorVersion, int minorVersion) const;
    Server SetClockOffset(std::chrono::seconds aheadOfWorkstation) const;
    Server SetReachable(bool reachable) const;

    Server AddUser(std::string_view user, std::string_view password = {}) const;
    Server SetPassword(std::string_view user, std::string_view password) const;
    /// Operator rights by number. Supervisors start with all of them, other users with none.
    Server GrantRights(std::string_view user, std::initializer_list<int> rights) const;
    Server DenyRights(std::string_view user, std::initializer_list<int> rights) const;

    Server AddVolume(std::string_view volume) const;
    /// These two make the directories above as well. A file's date is now unless one is given.
    Server AddDirectory(std::string_view path) const;
    Server AddFile(std::string_view path, std::string_view content, const QDateTime& modified = {}) const;
    Server AddTrustee(std::string_view path, std::string_view user, nw::FileRights rights) const;

    /// The home with DATABASE and NLM, and TARNWELL.HOM and DECKHUB.HOM that name it. All who log in may read the
    /// home, but for TWPASSWD.DB, and change nothing in it; supervisors may do everything.
    Server InstallProduct(std::string_view home = kProductHome) const;
    /// The product's queue server and queue: WQ6_HALV in a bindery, WQ6_<server> in a tree.
    Server InstallQueue() const;
    /// These two hold their semaphore and advertise.
    Server RunEngine(Engine state = Engine::Running) const;
    Server RunTapeServer() const;
    Server HoldSemaphore(std::string_view semaphore, int value) const;
    Server ReleaseSemaphore(std::string_view semaphore) const;
    Server Advertise(std::string_view name, nw::ObjectType type) const;

    /// The workstation's first connection is its primary one.
    Server Attach() const;
    /// A directory login for a user of the tree, else a bindery login.
    Server LogIn(std::string_view user = {}) const;
    Server LogInThroughBindery(std::string_view user = "SUPERVISOR") const;
    /// Attaches if need be.
    nw::Connection Connection() const;

private:
    std::optional<nw::ObjectId> DirectoryUserId(std::string_view user) const;
    Server StoreRights(std::string_view user, std::initializer_list<int> rights, bool granted) const;

    std::string name_;
};

/// A directory tree that the site has. Names are full names.
class Tree {
public:
    explicit Tree(std::string_view name) : name_(name) {}

    /// An organisational unit.
    Tree AddContainer(std::string_view name) const;
    Tree AddUser(std::string_view name, std::string_view password = {}) const;
    Tree AddObject(std::string_view name, std::string_view className,
                   std::vector<nw::ds::AttributeValue> values = {}) const;
    Tree Grant(std::string_view subject, std::string_view object, std::uint32_t rights,
               std::string_view attribute = nw::ds::kEntryRights) const;

    /// A NetWare 4.10 server, in the tree's organisation unless a container is given.
    Server AddServer(std::string_view name, std::string_view container = {}) const;

private:
    std::string name_;
};

/// A NetWare 3.12 server with a SUPERVISOR who has no password, and SYS with SYSTEM, MAIL, LOGIN and PUBLIC.
Server AddServer(std::string_view name);

/// A tree with one organisation, in which Admin has all rights and no password. Anybody may browse it, and its users
/// may read it. The first tree's organisation becomes the workstation's name context.
Tree AddTree(std::string_view name, std::string_view organisation = "O=Demo");

} // namespace site
