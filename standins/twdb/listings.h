#pragma once

// What the selected database knows of workstations and of what has been backed up. One that cannot be read lists
// nothing. Workstations come from TWNODE.DB, all else from the typed names in TWOBJECT.DB.

#include "common/records/date_time.h"
#include "common/records/record.h"

namespace twdb {

/// Of a name in TWOBJECT.DB. A drive, directory or file belongs to the object whose name is the key of its list.
enum ObjectType : std::uint16_t {
    kServerObject = 4,
    kAgentObject = 5,
    kDriveObject = 6,
    kDirectoryObject = 7,
    kFileObject = 8,
    kHostObject = 10,
};

/// An IPX node.
struct WorkstationRecord {
    // 8 and 12 hexadecimal digits.
    std::string network;
    std::string node;
    /// The node's own name, and its user's.
    std::string firstName;
    std::string secondName;
};

std::vector<WorkstationRecord> TWDBGETWORKSTATIONS();
std::vector<WorkstationRecord> TWDBFINDWORKSTATIONS(std::string_view network);
/// By its address, "network-node".
std::optional<WorkstationRecord> TWDBGETWORKSTATION(std::string_view address);

/// A TCP/IP node, one entry of the block that `TWDBREADBLOCK` fills.
struct AgentWorkstationEntry {
    static constexpr std::size_t kSize = 132;

    /// Empty in an entry that stands for no workstation.
    std::string address;
    std::string name;
    base::SourceBytes source;

    static std::optional<AgentWorkstationEntry> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const AgentWorkstationEntry&) const = default;
};

enum class BlockRead { First = 0, Next = 1, End = 2 };

/// Lists the agent workstations a batch at a time. `First` starts a reading and fills the block with its first
/// entries, `Next` with the ones after them, and `End` ends the reading. The result is the number of entries put in
/// the block: at most `entries`, and no more than the block holds. A `Next` without a reading and `End` put none.
int TWDBREADBLOCK(BlockRead mode, std::span<std::uint8_t> block, int entries);

// AppleTalk nodes, which are named "member@group".
// One search of groups or of a group's members is open at a time, from its find-first call to `TWDBFINDCLOSE`. Each
// call that finds a name puts it in the buffer, cut to fit and ending in a NUL, and gives true.
/// Starts a search of the groups, each once, with the first of them.
bool TWDBFINDFIRST(std::span<std::uint8_t> buffer);
/// The group after the one found last. False at the end, and without a search of the groups.
bool TWDBFINDNEXT(std::span<std::uint8_t> buffer);
/// Starts a search of the members of that group with the first of them.
bool TWDBFINDFIRSTONSERVER(std::string_view group, std::span<std::uint8_t> buffer);
/// The member after the one found last. False at the end, and without a search of that group's members.
bool TWDBFINDNEXTONSERVER(std::string_view group, std::span<std::uint8_t> buffer);
/// Ends the search; a later find-next finds nothing.
void TWDBFINDCLOSE();
/// The member's IPX address, in any group when none is given; empty when it is unknown.
std::string TWDBGETWORKSTATIONADDRESS(std::optional<std::string_view> group, std::string_view member);

enum class ListKind {
    Addresses = 1, ///< "network-node", sorted
    Members = 3,   ///< "member@group"
    Agents = 4,
    // These three take a key.
    Drives = 5,
    Directories = 6,
    Files = 7,
};

std::vector<std::string> TWDBGETLIST(ListKind kind, std::string_view key = {});
/// Reads the names of that type a batch at a time into a block of slots `width` bytes wide, each a text that is cut
/// to fit and ends in a NUL. A directory starts a reading in the database there and stores its first names; none goes
/// on with the names after those stored last. The result is the number of names stored: at most `names`, and no more
/// than the block holds. The reading ends with its last name, after which going on stores none.
int TWDBREADNAMES(ObjectType type, std::optional<std::string_view> directory, std::span<std::uint8_t> block, int names,
                  int width);

/// What `TWDBENUMOBJECTS` looks for, 18 bytes: the objects of a type that were the source of a session in those days.
struct ObjectQuery {
    static constexpr std::size_t kSize = 18;

    records::RecordDate first;
    records::RecordDate last;
    ObjectType type{};
    /// Unless it is empty, only the objects of this host. The record points to it, with a pointer that means nothing
    /// outside the program that made it, and so is encoded as 0.
    std::string host;
    base::SourceBytes source;

    static std::optional<ObjectQuery> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const ObjectQuery&) const = default;
};

/// One entry of the array that `TWDBENUMOBJECTS` gives, 38 bytes.
struct FoundObject {
    static constexpr std::size_t kSize = 38;

    records::ObjectId id = 0;
    base::SourceBytes source;

    static std::optional<FoundObject> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const FoundObject&) const = default;
};

/// Lists the objects that a query finds an array at a time. A query selects the server's database and starts a
/// listing; without one the listing goes on. The array given is the one that the two work bytes name (the first is
/// the low byte), of at most 16 entries, and the work bytes move on to the next; a caller starts with both 0. `count`
/// is the number of entries in the array. No array comes back once the listing has no more entries, which ends it,
/// nor without a listing. `reserved` is 0.
std::optional<base::Bytes> TWDBENUMOBJECTS(const ObjectQuery* query, int& count, std::string_view server,
                                           std::uint8_t& firstWork, std::uint8_t& secondWork, int reserved);

} // namespace twdb
