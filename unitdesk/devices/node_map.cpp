/*
 * Keeps nodes in two indexes that must change together: byName_ owns them, and byPlace_ points to
 * them in the order of place and then name. A record can change while it is stored, so the entry
 * remembers the place it was filed under until Reorder files it anew. Hidden nodes can be found by
 * name, but Advance and Between skip them.
 */
#include "unitdesk/devices/node_map.h"

namespace unitdesk {

using enum KindRecordResult;

KindRecordResult CDeviceNodeMap::InsertNode(const std::string& name, std::unique_ptr<CDeviceNode> node)
{
    if (byName_.contains(name))
        return NameTaken;
    const RecordPlace place = node->Record().Place();
    byPlace_[{place, name}] = node.get();
    byName_[name] = {std::move(node), place};
    return Done;
}

KindRecordResult CDeviceNodeMap::RemoveNode(const std::string& name)
{
    const auto entry = byName_.find(name);
    if (entry == byName_.end())
        return NotFound;
    // Uses the stored place, since the record's present one may have changed and would miss the
    // key.
    byPlace_.erase({entry->second.place, name});
    byName_.erase(entry);
    return Done;
}

KindRecordResult CDeviceNodeMap::RekeyNode(const std::string& oldName, const std::string& newName,
                                           const CDeviceNode& node)
{
    const auto entry = byName_.find(oldName);
    if (entry == byName_.end() || entry->second.node.get() != &node)
        return NotFound;
    if (newName != oldName && byName_.contains(newName))
        return NameTaken;
    // Taken out first, so that RemoveNode destroys an empty entry and not the node. Inserting it
    // reads its place afresh.
    auto moved = std::move(entry->second.node);
    RemoveNode(oldName);
    return InsertNode(newName, std::move(moved));
}

KindRecordResult CDeviceNodeMap::FindNode(const std::string& name, CDeviceNode*& node) const
{
    const auto entry = byName_.find(name);
    node = entry == byName_.end() ? nullptr : entry->second.node.get();
    return node ? Done : NotFound;
}

void CDeviceNodeMap::DeleteAllNodes()
{
    byPlace_.clear();
    byName_.clear();
}

void CDeviceNodeMap::Reorder(const std::string& name)
{
    if (CDeviceNode* node = nullptr; FindNode(name, node) == Done)
        RekeyNode(name, name, *node);
}

KindRecordResult CDeviceNodeMap::Advance(NodeWalk& walk) const
{
    // Resumes from the saved place and name without dereferencing walk.node, which may be gone.
    const auto from = walk.node ? byPlace_.upper_bound({walk.position, walk.key}) : byPlace_.begin();
    const auto next = std::find_if(from, byPlace_.end(), [](const auto& entry) { return !entry.second->IsHidden(); });
    if (next == byPlace_.end())
        return NoMore;
    walk = {next->first.first, next->first.second, next->second};
    return Done;
}

std::vector<CDeviceNode*> CDeviceNodeMap::Between(RecordPlace first, RecordPlace last) const
{
    std::vector<CDeviceNode*> nodes;
    // The empty name sorts first, so nodes at the first place itself are included.
    for (auto at = byPlace_.lower_bound({first, ""}); at != byPlace_.end() && at->first.first <= last; ++at) {
        if (!at->second->IsHidden())
            nodes.push_back(at->second);
    }
    return nodes;
}

} // namespace unitdesk
