/*
 * Builds the three groups of kinds and leads calls to the nodes of one kind, chosen by group and
 * index. The record functions share one path: find the kind, run the call on it, or answer
 * `NoSuchKind`. A null group and an index out of range both end there, so callers can pass on what
 * `GetKindGroup` gave them.
 */
#include "unitdesk/devices/kinds/kind_group.h"

#include "unitdesk/devices/kinds/adapter_kind.h"
#include "unitdesk/devices/kinds/changer_kind.h"
#include "unitdesk/devices/kinds/drive_kind.h"
#include "unitdesk/devices/kinds/media_kind.h"

namespace unitdesk {
namespace {

// The order of the template arguments is the order of the indexes, since the fold over the comma
// runs from left to right. In the device group changers get 0 and drives 1, which are not their
// `KindNumber` values 1 and 2.
template <class... Kinds>
CKindGroup MakeGroup(Text name, Icon icon)
{
    CKindGroup group{LoadResString(name), LoadResIcon(icon)};
    (group.kinds.push_back(std::make_unique<Kinds>()), ...);
    return group;
}

// `call` runs at most once, and before this returns, so the callers' lambdas may capture their
// parameters by reference.
template <class Call>
KindRecordResult WithKind(const CKindGroup* group, int index, Call call)
{
    CDeviceKind* kind = GetGroupKind(group, index);
    return kind ? call(*kind) : KindRecordResult::NoSuchKind;
}

} // namespace

CKindGroup InitAdapterGroup()
{
    return MakeGroup<CAdapterKind>(Text::AdapterGroupName, Icon::Adapter);
}

CKindGroup InitDeviceGroup()
{
    return MakeGroup<CChangerKind, CDriveKind>(Text::DeviceGroupName, Icon::Drive);
}

CKindGroup InitMediaGroup()
{
    return MakeGroup<CMediaKind>(Text::MediaGroupName, Icon::Medium);
}

const CKindGroup* GetKindGroup(const CKindGroupArray& groups, int index)
{
    // `std::ssize` is signed, so the comparison holds for a negative index as well; the pointer
    // lasts as long as the array.
    return index >= 0 && index < std::ssize(groups) ? &groups[index] : nullptr;
}

CDeviceKind* GetKindAt(const CKindArray& kinds, int index)
{
    return index >= 0 && index < std::ssize(kinds) ? kinds[index].get() : nullptr;
}

CDeviceKind* GetGroupKind(const CKindGroup* group, int index)
{
    return group ? GetKindAt(group->kinds, index) : nullptr;
}

KindRecordResult InsertKindRecord(const CKindGroup* group, int index, const std::string& name,
                                  std::unique_ptr<CDeviceNode> node)
{
    // The node moves on only if the kind exists; otherwise it is destroyed with the parameter when
    // this returns.
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.Nodes().InsertNode(name, std::move(node)); });
}

KindRecordResult RemoveKindRecord(const CKindGroup* group, int index, const std::string& name)
{
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.Nodes().RemoveNode(name); });
}

KindRecordResult RekeyKindRecord(const CKindGroup* group, int index, const std::string& oldName,
                                 const std::string& newName, const CDeviceNode& node)
{
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.Nodes().RekeyNode(oldName, newName, node); });
}

KindRecordResult LookupKindRecord(const CKindGroup* group, int index, const std::string& name, CDeviceNode*& node)
{
    // With `NoSuchKind` the caller's `node` keeps its old value, while `NotFound` sets it to null.
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.LookupNode(name, node); });
}

KindRecordResult FirstKindRecord(const CKindGroup* group, int index, NodeWalk& walk)
{
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.FirstNode(walk); });
}

KindRecordResult NextKindRecord(const CKindGroup* group, int index, NodeWalk& walk)
{
    return WithKind(group, index, [&](CDeviceKind& kind) { return kind.NextNode(walk); });
}

std::size_t CountKindRecords(const CKindGroup* group, int index)
{
    // Does not go through `WithKind`, which can only answer a `KindRecordResult`.
    CDeviceKind* kind = GetGroupKind(group, index);
    return kind ? kind->Nodes().Count() : 0;
}

void DeleteGroupRecords(const CKindGroup& group)
{
    // The kinds themselves stay in the group and can take new nodes.
    for (const auto& kind : group.kinds)
        kind->Nodes().DeleteAllNodes();
}

} // namespace unitdesk
