#pragma once

// What is done at the servers themselves, not through a workstation: installing them, and what the programs that run
// on them do. No rights are checked. For the site builder and the stand-ins of server programs.
// A call that cannot be done throws (nw::Refusal, sql::Error) and changes nothing.

#include "platform/netware/directory.h"
#include "platform/netware/queues.h"
#include "platform/netware/schema.h"
#include "platform/netware/volumes.h"

namespace nw::console {

inline constexpr int kFullPasswordRounds = 100'000;

/// Makes network.db in the site's directory, with a workstation and no servers.
void CreateNetwork(int passwordRounds);

void SetDirectoryClient(bool running);
void SetConnectionSlots(int count);
void SetNameContext(std::string_view container);
std::string GetNameContext();

void CreateTree(std::string_view tree);
/// Names in a tree are full names.
ObjectId AddEntry(std::string_view tree, std::string_view name, const std::vector<ds::AttributeValue>& values);
void AddValue(std::string_view tree, std::string_view name, const ds::AttributeValue& value);
std::optional<ObjectId> FindEntry(std::string_view tree, std::string_view name);
/// The typed full names of the objects in a container, the oldest first.
std::vector<std::string> ListEntries(std::string_view tree, std::string_view container);
bool HasClass(std::string_view tree, std::string_view name);
void DefineClass(std::string_view tree, const ds::ClassDefinition& definition);

struct ServerSetup {
    std::string name;
    int majorVersion = 3;
    int minorVersion = 12;
    /// Both empty for a bindery server.
    std::string tree;
    std::string container;
};

/// The server advertises itself and its tree. It has a SUPERVISOR without a password, and no volume yet.
void InstallServer(const ServerSetup& setup);
ServerSetup GetSetup(std::string_view server);
void AddVolume(std::string_view server, std::string_view volume);
void SetVersion(std::string_view server, int majorVersion, int minorVersion);
void SetSftLevel(std::string_view server, int level);
void SetReachable(std::string_view server, bool reachable);
void SetClockOffset(std::string_view server, std::chrono::seconds aheadOfWorkstation);

/// Where a path "VOLUME:DIRECTORY\FILE" of the server lies on this machine.
base::HostPath Locate(std::string_view server, std::string_view path);
void SetTrustee(std::string_view server, std::string_view path, ObjectId object, FileRights rights);

/// Puts the object into every server's bindery, or takes it out.
void Advertise(std::string_view server, const Object& object);
void StopAdvertising(std::string_view server, const Object& object);

ObjectId AddObject(std::string_view server, const Object& object);
ObjectId AddQueue(std::string_view server, const Object& queue, std::string_view directory);
std::optional<ObjectId> FindObject(std::string_view server, const Object& object);
void SetPassword(ObjectId object, std::string_view password);
/// These two make the property if need be.
void SetProperty(ObjectId object, std::string_view property, base::ByteView value);
void AddToSet(ObjectId object, std::string_view property, ObjectId member);

/// A program on the server holds the semaphore open with that value, until it releases it.
void HoldSemaphore(std::string_view server, std::string_view name, int value);
void ReleaseSemaphore(std::string_view server, std::string_view name);
/// Empty when nobody holds it.
std::optional<int> SemaphoreValue(std::string_view server, std::string_view name);

enum class LoginKind { Bindery, Directory };

/// Attaches the workstation if need be. Its first connection is the primary one.
Connection Attach(std::string_view server);
/// Logs the workstation in without a password.
void LogIn(std::string_view server, ObjectId user, LoginKind kind);

} // namespace nw::console
