#include "twstatus/app/tree/organization/entries.h"

#include "standins/twnet/browsing.h"
#include "twsnapin/network/product/product_directories.h"
#include "twstatus/app/tree/tree_selection.h"

namespace twstatus {

using enum TreeNodeKind;

namespace {

struct SourceKind {
    TreeNodeKind item;
    RecordKind kind;
    EntrySubtype subtype;
};

constexpr SourceKind kSourceKinds[] = {
    {Server, RecordKind::Server, kSubtypeBindery},
    {AgentHost, RecordKind::AgentHost, kSubtypePc},
    {DSTree, RecordKind::DSTree, kSubtypeDirectory},
    {LocalRoot, RecordKind::Workstation, kSubtypePc},
    {LocalMachine, RecordKind::Workstation, kSubtypePc},
    {KnownWorkstation, RecordKind::Workstation, kSubtypePc},
    {NetworkWorkstation, RecordKind::Workstation, kSubtypePc},
    {AllDrives, RecordKind::AllDrives, kSubtypePc},
    {NamedWorkstation, RecordKind::NamedWorkstation, kSubtypeNamed},
    {DirectoryEntry, RecordKind::NamedWorkstation, kSubtypeNamed},
    {AgentWorkstation, RecordKind::AgentWorkstation, kSubtypeAgent},
};

} // namespace

bool IsSource(TreeNodeKind kind)
{
    return std::ranges::count(kSourceKinds, kind, &SourceKind::item) > 0;
}

TreeNodeRecord CopyOrgEntry(const TreeNodeRecord& record)
{
    TreeNodeRecord copy = record;
    copy.options = CopyOptionEntries(record.options);
    copy.secondOptions = CopyOptionEntries(record.secondOptions);
    copy.disks.clear();
    copy.pathRecord.reset();
    copy.flags &= ~TreeNodeRecord::kListingStored;
    return copy;
}

TreeNodeRecord AsEntry(TreeNodeRecord record, TreeNodeKind source, std::string_view server)
{
    const SourceKind& kind = *std::ranges::find(kSourceKinds, source, &SourceKind::item);
    record.kind = kind.kind;
    record.subtype = kind.subtype;
    record.entryFlags = IsOneOf(source, {Server, AgentHost, DSTree}) ? 0 : TreeNodeRecord::kAssembled;
    if (source == Server && twnet::NWGETOBJECTTYPE(server, record.first) == twnet::ServerObjectType::Directory)
        record.subtype = kSubtypeDirectory;
    if (IsOneOf(source, {LocalRoot, LocalMachine, AllDrives}) && record.second.empty())
        record.second = OwnWorkstationName();
    if ((kind.kind == RecordKind::Workstation || kind.kind == RecordKind::AllDrives) && record.third.empty())
        record.third = twnet::NWGETTWDATABASEDIRECTORYBYSERVER(server);
    return record;
}

TreeNodeRecord EntryOf(CTreeItem& source, std::string_view server)
{
    TreeSelection().ResolveItemContext(source, server);
    TreeNodeRecord record = RecordOf(source) ? CopyOrgEntry(*RecordOf(source)) : *AllocNodeRecord({});
    record.first = KindOf(source) == DirectoryEntry ? twnet::SPLITPATHNAME(TextOf(source)).member : TextOf(source);
    return AsEntry(std::move(record), KindOf(source), server);
}

} // namespace twstatus
