/*
 * Copies and compares items, and carries a check mark through the tree. A new mark goes down to
 * the descendants first, then up to the root, where each ancestor is worked out from its direct
 * children.
 */
#include "common/outline/item.h"

#include "platform/base/text.h"

namespace outline {
namespace {

void CheckDescendants(const Item& item)
{
    for (Item* child : item.Children()) {
        child->m_nSelState = item.m_nSelState;
        CheckDescendants(*child);
    }
}

bool IsMarked(const Item* item)
{
    return item->m_nSelState != Check::Off;
}

} // namespace

Item& Item::operator=(const Item& other)
{
    // Parent, children and rank are left out, because they belong to the place in a tree.
    m_nLevel = other.m_nLevel;
    m_nType = other.m_nType;
    m_nSelState = other.m_nSelState;
    flags = other.flags;
    image = other.image;
    m_csText = other.m_csText;
    return *this;
}

int Item::CountChildren(Check state) const
{
    return static_cast<int>(std::ranges::count(children_, state, &Item::m_nSelState));
}

int CompareByKindAndText(const Item& a, const Item& b)
{
    if (a.m_nType != b.m_nType)
        return a.m_nType < b.m_nType ? -1 : 1;
    return base::CompareText(a.ShownText(), b.ShownText());
}

void PropagateCheck(Item& item)
{
    if (item.m_nSelState != Check::Partly)
        CheckDescendants(item);
    for (Item* below = &item; Item* ancestor = below->m_posParent; below = ancestor) {
        // Going upwards matters: the child's state must be final before its parent reads it.
        // Looking at that child first can spare the scan of its siblings.
        const bool marked = IsMarked(below) || std::ranges::any_of(ancestor->Children(), IsMarked);
        ancestor->m_nSelState = marked ? Check::Partly : Check::Off;
    }
}

} // namespace outline
