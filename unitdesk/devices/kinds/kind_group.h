#pragma once

// A document's three groups of kinds, and the ways to their nodes.

#include "unitdesk/devices/kinds/device_kind.h"

namespace unitdesk {

using CKindArray = std::vector<std::unique_ptr<CDeviceKind>>;

struct CKindGroup {
    QString name;
    QIcon icon;
    CKindArray kinds;
};

using CKindGroupArray = std::array<CKindGroup, 3>;

CKindGroup InitAdapterGroup();
/// Changers, then drives.
CKindGroup InitDeviceGroup();
CKindGroup InitMediaGroup();

// Null for an index out of range.
const CKindGroup* GetKindGroup(const CKindGroupArray& groups, int index);
CDeviceKind* GetKindAt(const CKindArray& kinds, int index);
CDeviceKind* GetGroupKind(const CKindGroup* group, int index);

// These pass the call on to the group's kind with that index, or answer `NoSuchKind`.
KindRecordResult InsertKindRecord(const CKindGroup* group, int index, const std::string& name,
                                  std::unique_ptr<CDeviceNode> node);
KindRecordResult RemoveKindRecord(const CKindGroup* group, int index, const std::string& name);
KindRecordResult RekeyKindRecord(const CKindGroup* group, int index, const std::string& oldName,
                                 const std::string& newName, const CDeviceNode& node);
KindRecordResult LookupKindRecord(const CKindGroup* group, int index, const std::string& name, CDeviceNode*& node);
KindRecordResult FirstKindRecord(const CKindGroup* group, int index, NodeWalk& walk);
KindRecordResult NextKindRecord(const CKindGroup* group, int index, NodeWalk& walk);

/// With the hidden ones; 0 when there is no such kind.
std::size_t CountKindRecords(const CKindGroup* group, int index);
void DeleteGroupRecords(const CKindGroup& group);

} // namespace unitdesk
