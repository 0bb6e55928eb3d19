/*
 * Holds what one window knows of a tape server: the nodes of its devices in groups by kind, the
 * selected node and the operator's rights. The groups own the nodes, while views and the selection
 * merely point at them, so views are told through hints before nodes are freed or changed. Add and
 * Rewrite bring in and alter nodes, and SetServer clears everything for another server.
 */
#include "unitdesk/devices/document.h"

#include "standins/twdlgs2/twdlgs2.h"
#include "unitdesk/shell/support/intl.h"
#include "unitdesk/shell/support/settings.h"

namespace unitdesk {
namespace {

constexpr std::string_view kDefaultServerKey = "DefaultServer";
// A longer stored name is cut to this length when it is read.
constexpr std::size_t kLongestDefaultServer = 255;

/// The number under which the operator's profile knows each right.
constexpr std::pair<Right, ProfileRight> kProfileRights[] = {
    {Right::Format, ProfileRight::Format},
    {Right::Erase, ProfileRight::Erase},
    {Right::Copy, ProfileRight::Copy},
    {Right::Compare, ProfileRight::Compare},
    {Right::Retension, ProfileRight::Retension},
    {Right::Load, ProfileRight::Load},
    {Right::Eject, ProfileRight::Eject},
    {Right::Clean, ProfileRight::Clean},
    {Right::Compression, ProfileRight::Compression},
    {Right::Import, ProfileRight::Import},
    {Right::Export, ProfileRight::Export},
    {Right::Mount, ProfileRight::Mount},
    {Right::Dismount, ProfileRight::Dismount},
    {Right::Configure, ProfileRight::Configure},
    {Right::Assign, ProfileRight::Assign},
};

// Builds the mask of rights for a server by asking the profile about one right at a time. Only the
// lowest bit of each answer counts.
std::uint16_t ReadRights(const std::string& server)
{
    std::uint16_t rights = 0;
    for (const auto& [right, number] : kProfileRights) {
        if (TWGETUSERPROFILERIGHTS(server.c_str(), static_cast<int>(number)) & 1)
            rights |= static_cast<std::uint16_t>(right);
    }
    return rights;
}

// The hints that views get for one kind: after a node is inserted, before it changes and after it
// has changed.
struct KindHints {
    ViewHint added;
    ViewHint changing;
    ViewHint changed;
};

KindHints HintsOf(KindAddress kind)
{
    using enum ViewHint;
    if (kind == kAdapterKind)
        return {AdapterAdded, AdapterChanging, AdapterChanged};
    if (kind == kChangerKind)
        return {ChangerAdded, ChangerChanging, ChangerChanged};
    if (kind == kDriveKind)
        return {DriveAdded, DriveChanging, DriveChanged};
    // A kind that matches none of the above is treated as media.
    return {MediaAdded, MediaChanging, MediaChanged};
}

} // namespace

CTSDoc::CTSDoc()
    : groups_{InitAdapterGroup(), InitDeviceGroup(), InitMediaGroup()},
      defaultServer_(Settings().GetString(kPreferences, kDefaultServerKey).substr(0, kLongestDefaultServer))
{
    ReadIntlSettings();
}

// A document that never reached a server has learnt nothing that could replace the stored default.
CTSDoc::~CTSDoc()
{
    if (!shownServer_.empty())
        Settings().WriteString(kPreferences, kDefaultServerKey, shownServer_);
}

void CTSDoc::SetServer(std::string name)
{
    // Cleared first, so that views emptying themselves do not find an old node still selected.
    selection_ = nullptr;
    UpdateAllViews({ViewHint::ServerChanged});
    // A view may have selected one of the old nodes while it emptied itself.
    selection_ = nullptr;
    // Nodes are freed only now, after the views have had their chance to let go of them.
    for (const CKindGroup& group : groups_)
        DeleteGroupRecords(group);
    serverName_ = std::move(name);
    // An empty name leaves this alone, so a window that ends without a server still stores the
    // last one it showed.
    if (!serverName_.empty())
        shownServer_ = serverName_;
    rights_ = ReadRights(serverName_);
}

void CTSDoc::SetSelection(CDeviceNode* node)
{
    // The new node is in place before the views hear of it, and selecting the same node again
    // tells them nothing.
    if (std::exchange(selection_, node) != node)
        UpdateAllViews({ViewHint::SelectionChanged, node});
}

std::vector<CDeviceNode*> CTSDoc::Nodes(KindAddress kind) const
{
    // The bounds run from the lowest key to the highest, so the answer takes in the whole kind in
    // key order.
    return Kind(kind).Nodes().Between({0, 0}, {kNoDevice, kNoSlot});
}

std::vector<CDeviceNode*> CTSDoc::DrivesOfChanger(std::uint8_t changer) const
{
    std::vector<CDeviceNode*> drives = Nodes(kDriveKind);
    std::erase_if(drives, [changer](const CDeviceNode* node) {
        return !node->Drive().IsInChanger() || node->Drive().ChangerNumber != changer;
    });
    return drives;
}

std::vector<CDeviceNode*> CTSDoc::MediaOfChanger(std::uint8_t changer) const
{
    return MediaInSlots(changer, 0, kNoSlot);
}

std::vector<CDeviceNode*> CTSDoc::MediaInSlots(std::uint8_t changer, std::uint32_t first, std::uint32_t last) const
{
    std::vector<CDeviceNode*> media = Kind(kMediaKind).Nodes().Between({changer, first}, {changer, last});
    // The key range alone does not prove that a medium is in a changer, so the others are dropped
    // here.
    std::erase_if(media, [](const CDeviceNode* node) { return !node->Media().IsInChanger(); });
    return media;
}

CDeviceNode* CTSDoc::Find(KindAddress kind, const std::string& name) const
{
    CDeviceNode* node = nullptr;
    LookupKindRecord(Group(kind), kind.index, name, node);
    return node;
}

// Takes over the record, which must not be null, and returns a pointer that the group owns. If the
// insertion fails the result is null and no view is told.
CDeviceNode* CTSDoc::Add(KindAddress kind, std::string name, std::unique_ptr<CListRecord> record)
{
    record->SetRecordName(name);
    record->Document = this;
    auto owned = std::make_unique<CDeviceNode>(kind, Kind(kind), std::move(record));
    // Taken before ownership moves into the group, since owned is empty afterwards.
    CDeviceNode* node = owned.get();
    if (InsertKindRecord(Group(kind), kind.index, name, std::move(owned)) != KindRecordResult::Done)
        return nullptr;
    UpdateAllViews({HintsOf(kind).added, node});
    return node;
}

void CTSDoc::Rewrite(CDeviceNode& node, const std::function<void()>& change)
{
    const KindHints hints = HintsOf(node.Address());
    UpdateAllViews({hints.changing, &node});
    change();
    // The change may alter what the order depends on, so the node is moved to its new place before
    // views read it again. The name is taken from the record after the change.
    node.Kind().Nodes().Reorder(node.Record().Name);
    UpdateAllViews({hints.changed, &node});
}

} // namespace unitdesk
