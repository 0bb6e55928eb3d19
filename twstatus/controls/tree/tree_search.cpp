// The tree control's searches by level and by text, over its items and over its lines.

#include "twstatus/controls/tree/tree_window.h"

namespace twstatus {

// Walks forward from `start`, or from the first item, while the next one is deeper than `level`.
// When none is, the start itself is the answer; an empty list gives null.
CTreeItem* CTreeWnd::FindSubtreeEnd(CTreeItem* start, int level) const
{
    const CTreeList items = ItemList();
    CTreeItem* end = start ? start : items.GetHead();
    for (CTreeItem* next; end && (next = items.GetNext(end)) && next->m_nLevel > level;)
        end = next;
    return end;
}

CTreeItem* CTreeWnd::GetSiblingPos(CTreeItem* start, int count, int level) const
{
    for (CTreeItem* item = start; item; item = ItemList().GetNext(item)) {
        // Only items at `level` use up the count, so 0 accepts the first of them. A shallower item
        // ends the search at once and is returned, as the place where the siblings stop.
        if (item->m_nLevel < level || (item->m_nLevel == level && count-- == 0))
            return item;
    }
    return nullptr;
}

CTreeItem* CTreeWnd::FindPrevAtLevel(CTreeItem* start, int level) const
{
    CTreeItem* item = start ? start : ItemList().GetTail();
    StepPosition(item, -1);
    // The item before may lie deep in another branch, so the search climbs by parents: from "a12"
    // at level 2 to "a1" at level 1.
    while (item && item->m_nLevel > level)
        item = item->Parent();
    return item;
}

// Moves the caller's own pointer as well as returning it; it becomes null when the steps leave the
// list.
CTreeItem* CTreeWnd::StepPosition(CTreeItem*& position, int steps) const
{
    for (; position && steps > 0; --steps)
        position = ItemList().GetNext(position);
    for (; position && steps < 0; ++steps)
        position = ItemList().GetPrev(position);
    return position;
}

int CTreeWnd::FindSiblingLine(int start, int count, int level) const
{
    for (int line = start; const CTreeItem* item = GetTreeItem(line); ++line) {
        if (item->m_nLevel < level || (item->m_nLevel == level && count-- == 0))
            return line;
    }
    return kNoLine;
}

int CTreeWnd::FindSubtreeEndLine(int line, int level) const
{
    if (!GetTreeItem(line))
        return kNoLine;
    while (GetTreeItem(line + 1) && GetTreeItem(line + 1)->m_nLevel > level)
        ++line;
    return line;
}

int CTreeWnd::FindLineByText(int start, const QString& text) const
{
    for (int line = start; const CTreeItem* item = GetTreeItem(line); ++line) {
        // A prefix is enough, and case counts.
        if (item->ShownText().startsWith(text))
            return line;
    }
    return kNoLine;
}

} // namespace twstatus
