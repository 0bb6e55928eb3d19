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
    std::set<ObjectId> owners;
    for (const ObjectRecord& object : objects) {
        if (owner && base::EqualsIgnoringCase(object.name, *owner))
            owners.insert(object.id);
    }
    std::erase_if(objects, [&](const ObjectRecord& object) {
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

} // namespace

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
    if (directory) {
        reading.names = ObjectNames(*directory, type, std::nullopt);
        reading.next = 0;
        reading.open = true;
    }
    int stored = 0;
    if (reading.open && width > 0) {
        const auto slot = static_cast<std::size_t>(width);
        const auto room = std::min<std::size_t>(static_cast<std::size_t>(std::max(names, 0)), block.size() / slot);
        base::RecordWriter out(block);
        for (; static_cast<std::size_t>(stored) < room && reading.next < reading.names.size(); ++stored)
            out.Text(static_cast<std::size_t>(stored) * slot, slot, reading.names[reading.next++]);
    }
    if (reading.open && reading.next == reading.names.size()) {
        reading.open = false;
        reading.names = {};
    }
    if (reading.observer)
        reading.observer(
            {directory ? std::optional<std::string>(*directory) : std::nullopt, block.size(), names, width, stored});
    return stored;
}

std::vector<ObjectId> TWDBENUMOBJECTS(const ObjectQuery& query, std::string_view server)
{
    if (TWSETDBSERVER(server) != 0)
        return {};
    std::set<ObjectId> sources;
    for (const auto& session : Read<records::SessionRecord>()) {
        if (session.started.date >= query.first && session.started.date <= query.last)
            sources.insert({session.sourceHostId, session.sourcePathId});
    }
    const auto host = query.host.empty() ? std::nullopt : std::optional<std::string_view>(query.host);
    std::vector<ObjectId> found;
    for (const ObjectRecord& object : Objects(TWGETDBDIRECTORY(), query.type, host)) {
        if (sources.contains(object.id))
            found.push_back(object.id);
    }
    return found;
}

} // namespace twdb
