#pragma once

// The records that hang on the network tree's items. The same record is an entry of an organisation, and the source or
// target of a job: a server, tree or workstation with the disks and paths chosen on it.

#include "common/jobs/queue_job.h"
#include "standins/twcomm/twcomm.h"
#include "twsnapin/util/string_list.h"
#include "twstatus/app/tree/node_kinds.h"

namespace twstatus {

using twcomm::AgentRequestBlock;

enum class RecordKind : std::uint16_t {
    Server = 0,
    Workstation = 1,
    NamedWorkstation = 2,
    AgentWorkstation = 3,
    AgentHost = 4,
    AllDrives = 5,
    DSTree = 6,
};

struct OptionEntry {
    std::uint16_t kind = 0;
    /// Kinds 2, 3 and 6 own it; the others only refer to it.
    std::shared_ptr<base::Bytes> data;
};

/// A directory below a disk, or a container of a directory tree.
struct PathEntry {
    static constexpr std::uint16_t kWhole = 0x1;
    static constexpr std::uint16_t kBindery = 0x2;

    std::string path;
    /// The files or objects chosen in it.
    twnet::StringList names;
    std::uint16_t flags = 0;
};

/// A volume, drive, agent or container.
struct TWDDISK {
    std::string pszDiskName;
    std::optional<std::string> pszDiskPW;
    std::optional<std::string> pszDiskPW2;
    base::Bytes ownedBlock;
    /// None stands for the whole disk.
    std::vector<PathEntry> paths;
    /// 2 once the disk is part of an organisation.
    std::uint16_t flags = 0;
};

/// Stands in place of a record's disks where one path is all that it names.
struct PathRecord {
    std::string first;
    std::string second;
    std::string third;
    std::uint16_t flags = 0;
    std::uint16_t count = 0;
    std::uint16_t limit = 0;
};

/// | kind             | first    | second               | third              | fourth         |
/// |------------------|----------|----------------------|--------------------|----------------|
/// | Server           | name     | name                 | database directory |                |
/// | AgentHost        | name     | name                 | database directory |                |
/// | DSTree           | name     | one of its servers   | database directory |                |
/// | Workstation      | name     | "network-node"       | its user           | session name   |
/// | NamedWorkstation | member   | "member@group"       | member             | session name   |
/// | AgentWorkstation | name     | its address          | agent user         | agent password |
struct TreeNodeRecord {
    // Values of `entryFlags`.
    static constexpr std::uint16_t kHasPathRecord = 1;
    static constexpr std::uint16_t kAssembled = 2;
    /// In `flags`: the disks were read from the network, or the bindery is among them.
    static constexpr std::uint8_t kListingStored = 0x01;

    RecordKind kind{};
    std::uint16_t subtype = 0;
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
    std::uint16_t entryFlags = 0;
    std::uint8_t flags = 0;
    std::vector<TWDDISK> disks;
    std::optional<PathRecord> pathRecord;

    // The rest is the job's business, and only carried here.
    std::string extraText;
    std::array<std::string, 2> longTexts;
    std::vector<OptionEntry> options;
    std::vector<OptionEntry> secondOptions;
    std::uint16_t jobWord = 0;
    std::uint8_t jobByte = 0;

    std::size_t DiskCount() const { return pathRecord ? 1 : disks.size(); }
};

using Organization = std::vector<TreeNodeRecord>;

std::unique_ptr<TreeNodeRecord> AllocNodeRecord(RecordKind kind, std::string first = {}, std::string second = {},
                                                std::string third = {}, std::string fourth = {});
std::unique_ptr<AgentRequestBlock> AllocAgentBlock(std::string_view name, std::string_view address);
PathRecord AllocPathRecord(std::string first, std::string second, std::string third);
std::unique_ptr<TreeNodeRecord> AllocNodeWithPath(std::array<std::string, 4> texts,
                                                  std::array<std::string, 3> pathTexts, std::uint16_t count);
/// The copies have blocks of their own wherever the entries own theirs.
std::vector<OptionEntry> CopyOptionEntries(std::span<const OptionEntry> entries);

/// The item's `m_pvData2`. Null when it has none, and for a disk, which holds a `TWDDISK` there.
TreeNodeRecord* RecordOf(const CTreeItem& item);
/// The `m_pvData3` of an agent workstation that has been resolved; else null.
AgentRequestBlock* AgentBlockOf(const CTreeItem& item);

/// A job with the entries that travel beside its bytes.
struct JobWithEntries {
    jobs::QueueJobRecord record;
    std::optional<TreeNodeRecord> firstEntry;
    std::optional<TreeNodeRecord> secondEntry;
};

/// Null when the job lacks that entry.
const std::vector<TWDDISK>* GetJobEntryDisks(const JobWithEntries& job, bool first);
/// The name of the entry that a job of its type is known by, if the type has one.
std::optional<std::string> GetJobEntryName(const JobWithEntries& job);

} // namespace twstatus
