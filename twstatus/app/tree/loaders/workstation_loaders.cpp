// Which other workstations there are: by network, by group, and those with agents.

#include "platform/base/format.h"
#include "standins/twdb/listings.h"
#include "standins/twnet/browsing.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;

namespace {

constexpr std::size_t kLongestName = 48;
/// Agent workstations are read this many at a time.
constexpr int kAgentBatch = 10;
/// Room for one group or member that a search finds.
constexpr std::size_t kFoundNameSize = 100;

std::unique_ptr<TreeNodeRecord> RecordFor(const twdb::WorkstationRecord& workstation)
{
    return AllocNodeRecord(RecordKind::Workstation, workstation.firstName.substr(0, kLongestName),
                           base::Format("%8s-%12s", workstation.network, workstation.node),
                           workstation.secondName.substr(0, kLongestName));
}

/// Every name of a search of the database, which is closed afterwards.
twnet::StringList FindAll(const std::function<bool(std::span<std::uint8_t>)>& first,
                          const std::function<bool(std::span<std::uint8_t>)>& next)
{
    std::vector<std::uint8_t> buffer(kFoundNameSize);
    twnet::StringList names;
    for (bool found = first(buffer); found; found = next(buffer))
        names.push_back(base::RecordReader(buffer).Text(0, buffer.size()));
    twdb::TWDBFINDCLOSE();
    return names;
}

/// The address, and by the pattern the workstation's name or else its user's.
std::string Caption(std::string_view pattern, const std::string& address, const TreeNodeRecord& record)
{
    const std::string& name = record.first.empty() ? record.third : record.first;
    return name.empty() ? address : base::Format(pattern, address, name);
}

} // namespace

int TreeLoader::ListKnownWorkstations()
{
    const auto all = twdb::TWDBGETWORKSTATIONS();
    for (const twdb::WorkstationRecord& each : all) {
        if (each.network.empty() || each.node.empty())
            continue;
        auto record = RecordFor(each);
        const std::string text = Caption("%s  %s", record->second, *record);
        Add(KnownWorkstation, TreePicture::TreeWorkstation, text, std::move(record));
    }
    return static_cast<int>(all.size());
}

int TreeLoader::ListNetworkCategory()
{
    int count = 0;
    if (!Has(kOptionLocalRoot)) {
        AddLocalMachine();
        ++count;
    }
    if (tree_.HasCategory(kCategoryNetworks))
        count += AddAll(Network, TreePicture::TreeGroup, twnet::NWEXPANDNETWORKLIST(tree_.ServerName()));
    return count;
}

int TreeLoader::ListNetworkWorkstations()
{
    const std::string own = OwnWorkstationName();
    const auto all = twdb::TWDBFINDWORKSTATIONS(at_.text);
    for (const twdb::WorkstationRecord& each : all) {
        auto record = RecordFor(each);
        if (record->second == own)
            continue;
        const std::string text = Caption("%12s  %-50s", each.node, *record);
        Add(NetworkWorkstation, TreePicture::TreeNetworkedWorkstation, text, std::move(record));
    }
    return static_cast<int>(all.size());
}

int TreeLoader::ListGroups()
{
    return AddAll(Group, TreePicture::TreeGroup, FindAll(twdb::TWDBFINDFIRST, twdb::TWDBFINDNEXT)) + 1;
}

int TreeLoader::ListGroupMembers()
{
    const std::string& group = at_.currentName;
    const auto members = FindAll([&](auto buffer) { return twdb::TWDBFINDFIRSTONSERVER(group, buffer); },
                                 [&](auto buffer) { return twdb::TWDBFINDNEXTONSERVER(group, buffer); });
    return AddAll(NamedWorkstation, TreePicture::TreeNamedWorkstation, members) + 1;
}

int TreeLoader::ListServerDirectory()
{
    return AddAll(DirectoryEntry, TreePicture::TreeNamedWorkstation, twnet::NWEXPANDDIRECTORYLIST(tree_.ServerName()));
}

int TreeLoader::ListAgentWorkstations()
{
    using Entry = twdb::AgentWorkstationEntry;
    std::vector<std::uint8_t> block(kAgentBatch * Entry::kSize);
    int count = 0;
    for (auto mode = twdb::BlockRead::First;; mode = twdb::BlockRead::Next) {
        const int read = std::clamp(twdb::TWDBREADBLOCK(mode, block, kAgentBatch), 0, kAgentBatch);
        for (int at = 0; at < read; ++at) {
            const auto entry =
                Entry::Decode(base::ByteView(block).subspan(static_cast<std::size_t>(at) * Entry::kSize));
            if (entry && !entry->address.empty()) {
                Add(AgentWorkstation, TreePicture::TreeAgentWorkstation, entry->name,
                    AllocNodeRecord(RecordKind::AgentWorkstation, entry->name, entry->address));
            }
        }
        count += read;
        if (read < kAgentBatch)
            break;
    }
    twdb::TWDBREADBLOCK(twdb::BlockRead::End, block, kAgentBatch);
    return count;
}

} // namespace twstatus
