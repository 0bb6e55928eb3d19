/*
 * Answers the database library's listing calls from the record files in the selected database
 * directory. Simple listings load the records anew on every call, then filter them. The three
 * batch calls, TWDBREADBLOCK, TWDBREADNAMES and TWDBENUMOBJECTS, each take a snapshot when a
 * reading starts and serve later batches from it. Each has one process-wide reading, so starting
 * another replaces the one in progress. Their observers live beside that state and outlast a
 * reading.
 */
#include "standins/twdb/listings.h"

#include "common/records/database.h"
#include "platform/base/text.h"
#include "platform/dos/paths.h"
#include "standins/twdb/control.h"
#include "standins/twdb/twdb.h"

namespace twdb {
namespace {

using records::AddressKind;
using records::NodeRecord;
using records::ObjectId;
using records::ObjectRecord;
using Names = std::vector<std::string>;

// The default directory is evaluated at each call, so it follows the current selection. No
// directory, or one that does not resolve, reads as no records.
template <class Record>
std::vector<Record> Read(std::string_view directory = TWGETDBDIRECTORY())
{
    if (directory.empty())
        return {};
    const auto host = dos::Resolve(directory);
    return host ? records::Load<Record>(*host) : std::vector<Record>();
}

std::vector<NodeRecord> Nodes(AddressKind kind)
{
    auto nodes = Read<NodeRecord>();
    std::erase_if(nodes, [&](const NodeRecord& node) { return node.addressKind != kind; });
    // Gives the listings a fixed order. It compares text, so an address starting with "10" comes
    // before one starting with "9".
    std::ranges::sort(nodes, {}, &NodeRecord::address);
    return nodes;
}

Names NodeTexts(AddressKind kind, std::string NodeRecord::*text)
{
    Names names;
    for (const NodeRecord& node : Nodes(kind))
        names.push_back(node.*text);
    return names;
}

// Splits at the first separator, which goes to neither part. Without one, the whole text is the
// first part and the second is empty.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator)
{
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

WorkstationRecord ToWorkstation(const NodeRecord& record)
{
    const auto [network, node] = SplitAt(record.address, '-');
    return {network, node, record.secondName, record.loginName};
}

/// The objects of a type; with an owner only those that belong to an object of that name.
std::vector<ObjectRecord> Objects(std::string_view directory, ObjectType type, std::optional<std::string_view> owner)
{
    auto objects = Read<ObjectRecord>(directory);
    // Several objects can share the owner's name, whatever their types, so all their ids are
    // gathered. This must happen before the erasure below, which drops objects of other types,
    // owners among them.
    std::set<ObjectId> owners;
    for (const ObjectRecord& object : objects) {
        if (owner && base::EqualsIgnoringCase(object.name, *owner))
            owners.insert(object.id);
    }
    std::erase_if(objects, [&](const ObjectRecord& object) {
        // An owner's name that matches no object leaves the set empty, and so the result.
        return object.type != type || (owner && !owners.contains(object.hostId));
    });
    return objects;
}

Names ObjectNames(std::string_view directory, ObjectType type, std::optional<std::string_view> owner)
{
    Names names;
    for (const ObjectRecord& object : Objects(directory, type, owner))
        names.push_back(object.name);
    return names;
}

// One description of the layout serves both Decode and Encode, so the two cannot drift apart: the
// address in bytes 0 to 65, the name in 66 to 131.
constexpr auto kAgentWorkstationFields = [](auto& fields, auto& entry) {
    fields.Text(0, 66, entry.address);
    fields.Text(66, 66, entry.name);
};

/// The one reading of agent workstations that `TWDBREADBLOCK` can have open.
struct AgentReading {
    bool open = false;
    std::vector<AgentWorkstationEntry> entries;
    std::size_t next = 0;
    std::function<void(const BlockReadCall&)> observer;
};

AgentReading& TheAgentReading()
{
    static AgentReading reading;
    return reading;
}

/// The one reading of names that `TWDBREADNAMES` can have open.
struct NameReading {
    bool open = false;
    Names names;
    std::size_t next = 0;
    std::function<void(const NameReadCall&)> observer;
};

NameReading& TheNameReading()
{
    static NameReading reading;
    return reading;
}

// The query's host has no field here, only the pointer at offset 10, so encoding does not carry
// its text.
constexpr auto kObjectQueryFields = [](auto& fields, auto& query) {
    records::DescribeDate(fields, 0, query.first);
    records::DescribeDate(fields, 4, query.last);
    fields.Number(8, query.type);
    fields.Pointer(10);
};

constexpr auto kFoundObjectFields = [](auto& fields, auto& found) { fields.Number(30, found.id); };

/// Entries in one array of `TWDBENUMOBJECTS`.
constexpr std::size_t kObjectsPerArray = 16;

/// The one listing of objects that `TWDBENUMOBJECTS` can have open.
struct ObjectListing {
    bool open = false;
    std::vector<ObjectId> found;
    std::function<void(const ObjectListCall&)> observer;
};

ObjectListing& TheObjectListing()
{
    static ObjectListing listing;
    return listing;
}

/// Those of the query's type that were the source of a session in its days; none when the server has no database.
std::optional<std::vector<ObjectId>> FindObjects(const ObjectQuery& query, std::string_view server)
{
    // Selects the server's database for the whole library, and it stays selected after the call.
    // The reads below depend on it.
    if (TWSETDBSERVER(server) != 0)
        return std::nullopt;
    // A set, because one object can be the source of many sessions but is to be found once.
    std::set<ObjectId> sources;
    for (const auto& session : Read<records::SessionRecord>()) {
        // Both the first and the last day count.
        if (session.started.date >= query.first && session.started.date <= query.last)
            sources.insert({session.sourceHostId, session.sourcePathId});
    }
    // An empty host means no restriction by owner, which differs from an owner whose name is
    // empty.
    const auto host = query.host.empty() ? std::nullopt : std::optional<std::string_view>(query.host);
    std::vector<ObjectId> found;
    for (const ObjectRecord& object : Objects(TWGETDBDIRECTORY(), query.type, host)) {
        if (sources.contains(object.id))
            found.push_back(object.id);
    }
    return found;
}

} // namespace

void ObserveObjectLists(std::function<void(const ObjectListCall&)> observer)
{
    TheObjectListing().observer = std::move(observer);
}

void ObserveBlockReads(std::function<void(const BlockReadCall&)> observer)
{
    TheAgentReading().observer = std::move(observer);
}

void ObserveNameReads(std::function<void(const NameReadCall&)> observer)
{
    TheNameReading().observer = std::move(observer);
}

std::vector<WorkstationRecord> TWDBGETWORKSTATIONS()
{
    std::vector<WorkstationRecord> all;
    std::ranges::transform(Nodes(AddressKind::Ipx), std::back_inserter(all), ToWorkstation);
    return all;
}

std::vector<WorkstationRecord> TWDBFINDWORKSTATIONS(std::string_view network)
{
    auto found = TWDBGETWORKSTATIONS();
    std::erase_if(found, [&](const WorkstationRecord& each) { return each.network != network; });
    return found;
}

// The address is the whole text with network and node, as stored, and must match exactly.
std::optional<WorkstationRecord> TWDBGETWORKSTATION(std::string_view address)
{
    const auto nodes = Nodes(AddressKind::Ipx);
    const auto found = std::ranges::find(nodes, address, &NodeRecord::address);
    return found == nodes.end() ? std::nullopt : std::optional(ToWorkstation(*found));
}

std::optional<AgentWorkstationEntry> AgentWorkstationEntry::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<AgentWorkstationEntry>(bytes, kAgentWorkstationFields);
}

base::Bytes AgentWorkstationEntry::Encode() const
{
    return base::EncodeRecord(*this, kAgentWorkstationFields);
}

// First starts a new reading and also fills the block; Next continues it; End drops it. With 7
// entries and room for 3, First puts 3 and the Next calls put 3, 1 and then 0. Running out does
// not close the reading; only End does.
int TWDBREADBLOCK(BlockRead mode, std::span<std::uint8_t> block, int entries)
{
    AgentReading& reading = TheAgentReading();
    int put = 0;
    if (mode == BlockRead::First) {
        reading.entries.clear();
        for (const NodeRecord& node : Nodes(AddressKind::TcpIp))
            reading.entries.push_back({.address = node.address, .name = node.secondName});
        reading.next = 0;
        reading.open = true;
    }
    if (reading.open && (mode == BlockRead::First || mode == BlockRead::Next)) {
        // The smaller of what the caller asks for and what the block can hold whole; a negative
        // request counts as 0.
        const auto room = std::min<std::size_t>(static_cast<std::size_t>(std::max(entries, 0)),
                                                block.size() / AgentWorkstationEntry::kSize);
        for (; static_cast<std::size_t>(put) < room && reading.next < reading.entries.size(); ++put) {
            const base::Bytes entry = reading.entries[reading.next++].Encode();
            std::ranges::copy(entry, block.begin() + static_cast<std::ptrdiff_t>(put * AgentWorkstationEntry::kSize));
        }
    }
    if (mode == BlockRead::End) {
        reading.open = false;
        reading.entries = {};
    }
    if (reading.observer)
        reading.observer({mode, block.size(), entries, put});
    return put;
}

std::string TWDBGETWORKSTATIONADDRESS(std::optional<std::string_view> group, std::string_view member)
{
    // Without a group, the first member of that name in address order wins.
    for (const NodeRecord& node : Nodes(AddressKind::AppleTalk)) {
        if (const auto [name, itsGroup] = SplitAt(node.address, '@'); name == member && (!group || itsGroup == *group))
            return node.secondName;
    }
    return {};
}

Names TWDBGETLIST(ListKind kind, std::string_view key)
{
    switch (kind) {
    case ListKind::Addresses: return NodeTexts(AddressKind::Ipx, &NodeRecord::address);
    case ListKind::Members: return NodeTexts(AddressKind::AppleTalk, &NodeRecord::address);
    case ListKind::Agents: return NodeTexts(AddressKind::TcpIp, &NodeRecord::secondName);
    // The key is passed on as the owner's name, so an empty key does not mean all drives. The same
    // holds for directories and files.
    case ListKind::Drives: return ObjectNames(TWGETDBDIRECTORY(), kDriveObject, key);
    case ListKind::Directories: return ObjectNames(TWGETDBDIRECTORY(), kDirectoryObject, key);
    case ListKind::Files: return ObjectNames(TWGETDBDIRECTORY(), kFileObject, key);
    }
    return {};
}

int TWDBREADNAMES(ObjectType type, std::optional<std::string_view> directory, std::span<std::uint8_t> block, int names,
                  int width)
{
    NameReading& reading = TheNameReading();
    // A directory starts a new reading; a call without one continues the open reading and stores
    // nothing if there is none.
    if (directory) {
        reading.names = ObjectNames(*directory, type, std::nullopt);
        reading.next = 0;
        reading.open = true;
    }
    int stored = 0;
    if (reading.open && width > 0) {
        const auto slot = static_cast<std::size_t>(width);
        // Only whole slots count: 10 names of width 13 asked for in a block of 100 bytes leave
        // room for 7.
        const auto room = std::min<std::size_t>(static_cast<std::size_t>(std::max(names, 0)), block.size() / slot);
        base::RecordWriter out(block);
        for (; static_cast<std::size_t>(stored) < room && reading.next < reading.names.size(); ++stored)
            out.Text(static_cast<std::size_t>(stored) * slot, slot, reading.names[reading.next++]);
    }
    // Closes itself as soon as the last name is stored, so no closing call is needed. An empty
    // directory closes at once.
    if (reading.open && reading.next == reading.names.size()) {
        reading.open = false;
        reading.names = {};
    }
    if (reading.observer)
        reading.observer(
            {directory ? std::optional<std::string>(*directory) : std::nullopt, block.size(), names, width, stored});
    return stored;
}

std::optional<ObjectQuery> ObjectQuery::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<ObjectQuery>(bytes, kObjectQueryFields);
}

base::Bytes ObjectQuery::Encode() const
{
    return base::EncodeRecord(*this, kObjectQueryFields);
}

std::optional<FoundObject> FoundObject::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<FoundObject>(bytes, kFoundObjectFields);
}

base::Bytes FoundObject::Encode() const
{
    return base::EncodeRecord(*this, kFoundObjectFields);
}

// The caller's two work bytes hold the position, as the number of the next array, low byte first;
// the library keeps only the ids. For 40 objects and work bytes starting at 0, the calls give 16,
// 16 and 8, and the fourth gives no array and closes the listing.
std::optional<base::Bytes> TWDBENUMOBJECTS(const ObjectQuery* query, int& count, std::string_view server,
                                           std::uint8_t& firstWork, std::uint8_t& secondWork, int)
{
    ObjectListing& listing = TheObjectListing();
    // Saved for the observer, because the bytes are overwritten below.
    const std::array<std::uint8_t, 2> before{firstWork, secondWork};
    if (query) {
        auto found = FindObjects(*query, server);
        // Read before the result is moved out. Without a database the listing is closed, and the
        // caller gets no array, just as when nothing matches.
        listing.open = found.has_value();
        listing.found = std::move(found).value_or(std::vector<ObjectId>());
    }
    const auto place = static_cast<std::uint16_t>(firstWork | secondWork << 8);
    // A new query does not reset the position, so the caller must pass 0 in both bytes to begin
    // with the first object.
    const std::size_t from = place * kObjectsPerArray;
    std::optional<base::Bytes> array;
    count = 0;
    if (listing.open && from < listing.found.size()) {
        const std::size_t to = std::min(from + kObjectsPerArray, listing.found.size());
        array.emplace();
        for (std::size_t at = from; at < to; ++at)
            std::ranges::copy(FoundObject{.id = listing.found[at]}.Encode(), std::back_inserter(*array));
        count = static_cast<int>(to - from);
        // Array 255 is followed by 256, stored as 0 and 1. At the end of the listing the bytes are
        // left as they were.
        const auto next = static_cast<std::uint16_t>(place + 1);
        firstWork = static_cast<std::uint8_t>(next & 0xFF);
        secondWork = static_cast<std::uint8_t>(next >> 8);
    } else {
        listing.open = false;
        listing.found = {};
    }
    if (listing.observer) {
        listing.observer({query ? std::optional(*query) : std::nullopt,
                          std::string(server),
                          before,
                          {firstWork, secondWork},
                          count,
                          array.has_value()});
    }
    return array;
}

} // namespace twdb
