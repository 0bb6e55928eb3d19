/*
 * Turns short chained steps into calls of nw::console and files on this machine. Server and Tree
 * hold nothing but a name, so a step changes the site itself and returns a copy for the next one.
 * The functions that add a server meet in Install, which makes the network first if there is none.
 * Steps that take a user go through UserId, which looks in the server's tree before its bindery.
 * InstallProduct has to come before InstallQueue, which reads the home from a file that the former
 * writes.
 */
#include "standins/site/builder.h"

#include "common/records/password_record.h"
#include "platform/base/clock.h"
#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/dos/errors.h"
#include "platform/netware/network_database.h"
#include "standins/twdlgs2/profiles.h"

#include <QFile>

namespace site {
namespace {

namespace console = nw::console;
namespace ds = nw::ds;
using nw::ObjectType;
using nw::Require;

constexpr nw::FileRights kReadRights = nw::kRightRead | nw::kRightFileScan;
constexpr nw::FileRights kWorkRights =
    kReadRights | nw::kRightWrite | nw::kRightCreate | nw::kRightErase | nw::kRightModify;
/// What the product's advertisement has before the server's name.
constexpr std::string_view kAdvertisementHead = "TR06000000";
// Reach in tapelink.cpp compares the same semaphore with 2, and answers kNotRunning for another
// value.
constexpr int kTapeServerRunning = 2;
constexpr const char* kQueueServer = "TW_BACKUP_SERVER";
constexpr const char* kQueueDirectory = "SYS:SYSTEM";

// An invalid date, such as the {} that AddLocalFile passes, stands for base::Now().
void Save(const base::HostPath& path, std::string_view content, const QDateTime& modified)
{
    create_directories(path.parent_path());
    Require(base::SaveFile(path, content), dos::kWriteFault);
    // The date is set through a second opening, after SaveFile is done, because writing would
    // change it again. QFile sets times only on an open file.
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly) &&
                file.setFileTime(modified.isValid() ? modified : base::Now(), QFile::FileModificationTime),
            dos::kWriteFault);
}

/// The tree's first object, typed.
std::string Organisation(std::string_view tree)
{
    // Throws for a tree with nothing below its root. AddTree adds the organisation right after it
    // creates the tree, so trees made there have one.
    return console::ListEntries(tree, ds::kRoot).at(0);
}

// The order matters: Server's constructor looks up the setup that InstallServer has stored, the
// directories need the volume, and the trustees need the directories.
Server Install(const console::ServerSetup& setup)
{
    CreateNetwork();
    console::InstallServer(setup);
    Server server = Server(setup.name).AddVolume("SYS");
    for (const char* directory : {"SYS:SYSTEM", "SYS:MAIL", "SYS:LOGIN", "SYS:PUBLIC"})
        server.AddDirectory(directory);
    // Everyone gets no rights here in SYSTEM and MAIL. PUBLIC must be readable because
    // InstallProduct puts the files there that name the product's home.
    for (const char* directory : {"SYS:LOGIN", "SYS:PUBLIC"})
        console::SetTrustee(setup.name, directory, nw::kEveryone, kReadRights);
    return server;
}

// The queue server joins all three sets of the queue, SUPERVISOR only its users. Returns the queue
// server's id, not the queue's, since InstallQueue grants rights to it.
nw::ObjectId InstallBinderyQueue(const std::string& server)
{
    const nw::ObjectId queueServer = console::AddObject(server, {kQueueServer, ObjectType::QueueServer});
    const nw::ObjectId queue = console::AddQueue(server, {"WQ6_HALV", ObjectType::Queue}, kQueueDirectory);
    for (const char* set : {"Q_SERVERS", "Q_USERS", "Q_OPERATORS"})
        console::AddToSet(queue, set, queueServer);
    console::AddToSet(queue, "Q_USERS", Server(server).UserId("SUPERVISOR"));
    return queueServer;
}

// For FS2 in the container O=Demo this makes the queue WQ6_FS2.O=Demo, served by
// TW_BACKUP_SERVER.O=Demo. Servers in one container share that queue server, but each has its own
// queue.
nw::ObjectId InstallDirectoryQueue(const console::ServerSetup& server)
{
    // The classes belong to the tree, so a second server of the same tree finds them defined
    // already.
    if (!console::HasClass(server.tree, "Halvoran:Queue"))
        console::DefineClass(server.tree, {.name = "Halvoran:Queue", .superClasses = {"Queue"}});
    if (!console::HasClass(server.tree, "Halvoran:Server")) {
        console::DefineClass(server.tree, {.name = "Halvoran:Server",
                                           .superClasses = {"Print Server"},
                                           .optional = {"Security Equals", "Network Address Restriction"}});
    }
    const Tree tree(server.tree);
    const std::string host = server.name + '.' + server.container;
    const std::string queueServer = kQueueServer + ('.' + server.container);
    if (!console::FindEntry(server.tree, queueServer))
        tree.AddObject(queueServer, "Halvoran:Server");
    // User is given twice because the attribute has two values here: the queue server and the
    // whole organisation.
    tree.AddObject("WQ6_" + host, "Halvoran:Queue",
                   {{"Host Server", host},
                    {"Volume", host},
                    {"Queue Directory", kQueueDirectory},
                    {"Server", queueServer},
                    {"Operator", queueServer},
                    {"User", queueServer},
                    {"User", Organisation(server.tree)}});
    // The entry was found or added above, so there is an id to dereference.
    return *console::FindEntry(server.tree, queueServer);
}

} // namespace

// The rounds count only for the call that makes the network. AddServer and AddTree call this with
// the default of 1, so a caller who wants costlier hashing must call it before them.
void CreateNetwork(int passwordRounds)
{
    create_directories(base::SiteDirectory() / "workstation" / "C" / "WINDOWS");
    if (!nw::HasNetwork())
        console::CreateNetwork(passwordRounds);
}

void AddLocalFile(std::string_view path, std::string_view content)
{
    // A bare "C:" has two characters and is refused like a path without a drive.
    Require(path.size() > 2 && path[1] == ':', dos::kInvalidDrive);
    // Drives are directories named by a capital letter, so "c:\A.TXT" and "C:\A.TXT" both lie
    // below workstation/C.
    const base::HostPath drive = base::SiteDirectory() / "workstation" / base::ToUpper(path.substr(0, 1));
    const auto levels = Require(base::FollowPath({}, path.substr(2)), dos::kPathNotFound);
    Save(Require(base::LocateBelow(drive, levels), dos::kPathNotFound), content, {});
}

// Keeps the name as the setup has it, not as the caller wrote it; the advertisements and queue
// names are built from that spelling.
Server::Server(std::string_view name) : name_(console::GetSetup(name).name) {}

// Nothing for a server without a tree, and for a name that the tree lacks; UserId then tries the
// bindery. In a tree whose organisation is O=Demo, the empty name becomes Admin.O=Demo.
std::optional<nw::ObjectId> Server::DirectoryUserId(std::string_view user) const
{
    const std::string tree = console::GetSetup(name_).tree;
    if (tree.empty())
        return std::nullopt;
    return console::FindEntry(tree, user.empty() ? "Admin." + Organisation(tree) : std::string(user));
}

// A name that both the tree and the bindery know means the directory's object. A name that neither
// knows throws kNoSuchObject.
nw::ObjectId Server::UserId(std::string_view user) const
{
    if (const auto id = DirectoryUserId(user))
        return *id;
    return Require(console::FindObject(name_, {std::string(user.empty() ? "SUPERVISOR" : user)}), nw::kNoSuchObject);
}

base::HostPath Server::Locate(std::string_view path) const
{
    return console::Locate(name_, path);
}

Server Server::SetVersion(int majorVersion, int minorVersion) const
{
    console::SetVersion(name_, majorVersion, minorVersion);
    return *this;
}

Server Server::SetClockOffset(std::chrono::seconds aheadOfWorkstation) const
{
    console::SetClockOffset(name_, aheadOfWorkstation);
    return *this;
}

Server Server::SetReachable(bool reachable) const
{
    console::SetReachable(name_, reachable);
    return *this;
}

// Adds the user to the bindery, even on a server that belongs to a tree; Tree::AddUser makes
// directory users. SetPassword below differs, as it finds its user through UserId and so may
// change one of the tree.
Server Server::AddUser(std::string_view user, std::string_view password) const
{
    console::SetPassword(console::AddObject(name_, {std::string(user)}), password);
    return *this;
}

Server Server::SetPassword(std::string_view user, std::string_view password) const
{
    console::SetPassword(UserId(user), password);
    return *this;
}

// Stores one entry for each right, a denial as well as a grant. Rights that are not in the list
// are left as they are.
Server Server::StoreRights(std::string_view user, std::initializer_list<int> rights, bool granted) const
{
    for (const int right : rights)
        twdlgs2::StoreRight(name_, UserId(user), right, granted);
    return *this;
}

Server Server::GrantRights(std::string_view user, std::initializer_list<int> rights) const
{
    return StoreRights(user, rights, true);
}

Server Server::DenyRights(std::string_view user, std::initializer_list<int> rights) const
{
    return StoreRights(user, rights, false);
}

Server Server::AddVolume(std::string_view volume) const
{
    console::AddVolume(name_, volume);
    return *this;
}

Server Server::AddDirectory(std::string_view path) const
{
    create_directories(Locate(path));
    return *this;
}

Server Server::AddFile(std::string_view path, std::string_view content, const QDateTime& modified) const
{
    Save(Locate(path), content, modified);
    return *this;
}

Server Server::AddTrustee(std::string_view path, std::string_view user, nw::FileRights rights) const
{
    console::SetTrustee(name_, path, UserId(user), rights);
    return *this;
}

Server Server::InstallProduct(std::string_view home) const
{
    // The default home gives SYS:\TARNWELL\DATABASE. Making it also makes the home, which must
    // exist before it gets a trustee.
    const std::string database = std::string(home) + "\\DATABASE";
    AddDirectory(database).AddDirectory(std::string(home) + "\\NLM");
    console::SetTrustee(name_, home, nw::kEveryone, kReadRights);
    // Its logins are only scrambled. The database library reads them on the server, and gives each user their own.
    console::SetTrustee(name_, database + '\\' + std::string(records::PasswordRecord::kFileName), nw::kEveryone, 0);
    // The files hold the home and nothing else. InstallQueue hands the content to SetTrustee as it
    // is, so a line end here would become part of the path.
    return AddFile("SYS:PUBLIC\\TARNWELL.HOM", home).AddFile("SYS:PUBLIC\\DECKHUB.HOM", home);
}

// Without TARNWELL.HOM the queue is still made, but the queue server silently gets no rights in
// the product's home.
Server Server::InstallQueue() const
{
    const console::ServerSetup setup = console::GetSetup(name_);
    const nw::ObjectId queueServer = setup.tree.empty() ? InstallBinderyQueue(name_) : InstallDirectoryQueue(setup);
    if (const auto home = base::LoadFile(Locate("SYS:PUBLIC\\TARNWELL.HOM")))
        console::SetTrustee(name_, *home, queueServer, kWorkRights | nw::kRightAccessControl);
    return *this;
}

// On FS1 this advertises TR06000000FS1. Calling it again with another state changes the
// semaphore's value and renews the advertisement.
Server Server::RunEngine(Engine state) const
{
    return HoldSemaphore(kEngineSemaphore, static_cast<int>(state))
        .Advertise(std::string(kAdvertisementHead) + name_, ObjectType::ProductServer);
}

Server Server::RunTapeServer() const
{
    return HoldSemaphore(kTapeServerSemaphore, kTapeServerRunning).Advertise("TS@" + name_, ObjectType::TapeServer);
}

Server Server::HoldSemaphore(std::string_view semaphore, int value) const
{
    console::HoldSemaphore(name_, semaphore, value);
    return *this;
}

Server Server::ReleaseSemaphore(std::string_view semaphore) const
{
    console::ReleaseSemaphore(name_, semaphore);
    return *this;
}

// An advertisement of the same name and type is withdrawn first, so that the step can be repeated.
Server Server::Advertise(std::string_view name, ObjectType type) const
{
    const nw::Object object{std::string(name), type};
    console::StopAdvertising(name_, object);
    console::Advertise(name_, object);
    return *this;
}

Server Server::Attach() const
{
    Connection();
    return *this;
}

// The login's kind follows from the same lookup by which UserId prefers the directory, so the kind
// and the id agree.
Server Server::LogIn(std::string_view user) const
{
    console::LogIn(name_, UserId(user),
                   DirectoryUserId(user) ? console::LoginKind::Directory : console::LoginKind::Bindery);
    return *this;
}

// The default is spelled out as SUPERVISOR because the empty name would mean Admin on a server in
// a tree.
Server Server::LogInThroughBindery(std::string_view user) const
{
    console::LogIn(name_, UserId(user), console::LoginKind::Bindery);
    return *this;
}

nw::Connection Server::Connection() const
{
    return console::Attach(name_);
}

Tree Tree::AddContainer(std::string_view name) const
{
    return AddObject(name, "Organizational Unit");
}

// Does not go through AddObject, which returns the tree, because the password needs the new
// entry's id.
Tree Tree::AddUser(std::string_view name, std::string_view password) const
{
    console::SetPassword(console::AddEntry(name_, name, {{"Object Class", "User"}}), password);
    return *this;
}

// The values are the function's own copy, so adding the class does not touch the caller's list.
Tree Tree::AddObject(std::string_view name, std::string_view className, std::vector<ds::AttributeValue> values) const
{
    values.push_back({"Object Class", std::string(className)});
    console::AddEntry(name_, name, values);
    return *this;
}

// The right is stored with the object that it opens, as an ACL value that names the subject.
Tree Tree::Grant(std::string_view subject, std::string_view object, std::uint32_t rights,
                 std::string_view attribute) const
{
    console::AddValue(name_, object, {"ACL", ds::Acl{std::string(attribute), std::string(subject), rights}});
    return *this;
}

Server Tree::AddServer(std::string_view name, std::string_view container) const
{
    return Install({std::string(name), 4, 10, name_, container.empty() ? Organisation(name_) : std::string(container)});
}

// The version and the lack of a tree come from the defaults of ServerSetup.
Server AddServer(std::string_view name)
{
    return Install({std::string(name)});
}

// The organisation comes before Admin, who lies in it, and Admin before the grant that names him.
// A name context other than the root is kept, so a second tree does not move it.
Tree AddTree(std::string_view name, std::string_view organisation)
{
    CreateNetwork();
    if (console::GetNameContext() == ds::kRoot)
        console::SetNameContext(organisation);
    console::CreateTree(name);
    const std::string admin = "CN=Admin." + std::string(organisation);
    // The root as a subject stands for everybody who has logged in to the tree, kPublic also for
    // those who have not.
    return Tree(name)
        .AddObject(organisation, "Organization")
        .AddUser(admin)
        .Grant(admin, ds::kRoot, ds::kEntrySupervisor)
        .Grant(ds::kPublic, ds::kRoot, ds::kEntryBrowse)
        .Grant(ds::kRoot, ds::kRoot, ds::kAttributeRead, ds::kAllAttributesRights);
}

} // namespace site
