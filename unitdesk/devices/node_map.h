#pragma once

#include "unitdesk/devices/device_node.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace unitdesk {

enum class KindRecordResult : std::uint16_t {
    Done = 0,
    NotFound = 1,
    NameTaken = 2,
    RemoveFailed = 3,
    NoMore = 4,
    NoSuchKind = 5,
};

/// Where a walk over the nodes stands. It stays valid when nodes come and go.
struct NodeWalk {
    RecordPlace position;
    std::string key;
    CDeviceNode* node = nullptr;
};

/// Owns the nodes of one kind. It finds them by name, and walks them in the order of their records' places.
class CDeviceNodeMap {
public:
    /// A node that cannot be stored is destroyed.
    KindRecordResult InsertNode(const std::string& name, std::unique_ptr<CDeviceNode> node);
    KindRecordResult RemoveNode(const std::string& name);
    /// Changes nothing when the new name is taken.
    KindRecordResult RekeyNode(const std::string& oldName, const std::string& newName, const CDeviceNode& node);
    /// Finds hidden nodes too.
    KindRecordResult FindNode(const std::string& name, CDeviceNode*& node) const;
    void DeleteAllNodes();
    /// Counts hidden nodes too.
    std::size_t Count() const { return byName_.size(); }

    /// To be called when the place of the node's record may have changed.
    void Reorder(const std::string& name);

    /// Steps to the next node that is not hidden. A new walk stands before the first.
    KindRecordResult Advance(NodeWalk& walk) const;
    /// The nodes that are not hidden, from one place up to and including another.
    std::vector<CDeviceNode*> Between(RecordPlace first, RecordPlace last) const;

private:
    struct Entry {
        std::unique_ptr<CDeviceNode> node;
        RecordPlace place; ///< under which `byPlace_` has the node
    };

    std::unordered_map<std::string, Entry> byName_;
    std::map<std::pair<RecordPlace, std::string>, CDeviceNode*> byPlace_;
};

} // namespace unitdesk
