#include "twstatus/app/tree/node_record.h"

namespace twstatus {
namespace {

constexpr std::uint16_t kNewJobWord = 5;
constexpr std::uint8_t kNewJobByte = 255;
constexpr std::uint16_t kNoPathLimit = 9999;
constexpr std::uint16_t kOwningOptionKinds[] = {2, 3, 6};

std::optional<std::string> NameOf(const std::optional<TreeNodeRecord>& entry)
{
    return entry ? std::optional(entry->first) : std::nullopt;
}

} // namespace

std::unique_ptr<TreeNodeRecord> AllocNodeRecord(RecordKind kind, std::string first, std::string second,
                                                std::string third, std::string fourth)
{
    return std::make_unique<TreeNodeRecord>(TreeNodeRecord{.kind = kind,
                                                           .first = std::move(first),
                                                           .second = std::move(second),
                                                           .third = std::move(third),
                                                           .fourth = std::move(fourth),
                                                           .jobWord = kNewJobWord,
                                                           .jobByte = kNewJobByte});
}

std::unique_ptr<AgentRequestBlock> AllocAgentBlock(std::string_view name, std::string_view address)
{
    auto block = std::make_unique<AgentRequestBlock>();
    UAINITREQUEST(*block, address, name);
    return block;
}

PathRecord AllocPathRecord(std::string first, std::string second, std::string third)
{
    return {std::move(first), std::move(second), std::move(third)};
}

std::unique_ptr<TreeNodeRecord> AllocNodeWithPath(std::array<std::string, 4> texts,
                                                  std::array<std::string, 3> pathTexts, std::uint16_t count)
{
    auto record = AllocNodeRecord({}, texts[0], texts[1], texts[2], texts[3]);
    PathRecord& path = record->pathRecord.emplace(AllocPathRecord(pathTexts[0], pathTexts[1], pathTexts[2]));
    path.flags = 1;
    path.count = count;
    path.limit = kNoPathLimit;
    record->entryFlags = TreeNodeRecord::kHasPathRecord;
    return record;
}

std::vector<OptionEntry> CopyOptionEntries(std::span<const OptionEntry> entries)
{
    std::vector<OptionEntry> copies(entries.begin(), entries.end());
    for (OptionEntry& copy : copies) {
        if (copy.data && std::ranges::count(kOwningOptionKinds, copy.kind) > 0)
            copy.data = std::make_shared<base::Bytes>(*copy.data);
    }
    return copies;
}

TreeNodeRecord* RecordOf(const CTreeItem& item)
{
    using enum TreeNodeKind;
    return IsOneOf(KindOf(item), {Volume, Drive, Agent, HostAgent}) ? nullptr : item.m_pvData2.As<TreeNodeRecord>();
}

AgentRequestBlock* AgentBlockOf(const CTreeItem& item)
{
    return item.m_pvData3.As<AgentRequestBlock>();
}

const std::vector<TWDDISK>* GetJobEntryDisks(const JobWithEntries& job, bool first)
{
    const auto& entry = first ? job.firstEntry : job.secondEntry;
    return entry ? &entry->disks : nullptr;
}

std::optional<std::string> GetJobEntryName(const JobWithEntries& job)
{
    using enum jobs::JobType;
    switch (job.record.type) {
    case ServerRestore:
    case Merge:
    case Compare:
    case Count:
    case Purge:
    case ScanTape:
    case Recover: return NameOf(job.firstEntry);
    case ServerBackup:
    case WorkstationBackup:
    case TapeCopy: return NameOf(job.secondEntry);
    default: return std::nullopt;
    }
}

} // namespace twstatus
