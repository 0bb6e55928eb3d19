/*
 * Keeps an outline's items in sibling lists and walks them in depth-first order: an item, then its
 * branch, then its next sibling. `items_` holds the shared pointers that keep the items alive,
 * while the lists hold plain ones. Ranks grow along each list, which gives an item's index by
 * bisection and lets `Precedes` compare two items. `Insert` and `Erase` keep levels, child counts,
 * ranks and last-sibling flags up to date.
 */
#include "common/outline/tree.h"

namespace outline {
namespace {

// A power of two, so that one gap can be halved 38 times before the siblings need new ranks.
constexpr std::int64_t kRankGap = std::int64_t{1} << 38;

Item* LastOfBranch(Item* item)
{
    while (!item->Children().empty())
        item = item->Children().back();
    return item;
}

void Collect(const std::vector<Item*>& siblings, std::vector<std::shared_ptr<Item>>& into)
{
    for (Item* item : siblings) {
        into.push_back(item->shared_from_this());
        Collect(item->Children(), into);
    }
}

} // namespace

int Tree::IndexAmongSiblings(const Item& item) const
{
    const auto& siblings = ChildrenOf(item.m_posParent);
    return static_cast<int>(std::ranges::lower_bound(siblings, item.rank_, {}, &Item::rank_) - siblings.begin());
}

// `compare` returns a negative number when the wanted item lies before the given one. Without a
// match the result is the index at which it would go in: among B, D and F, a search for E passes D
// and F and ends at 2.
Tree::Place Tree::Search(const Item* parent, const std::function<int(const Item&)>& compare) const
{
    const auto& siblings = ChildrenOf(parent);
    int low = 0;
    for (int high = static_cast<int>(siblings.size()) - 1; low <= high;) {
        const int middle = (low + high) / 2;
        const int order = compare(*siblings[middle]);
        if (order == 0)
            return {middle, siblings[middle]};
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return {low};
}

// The item must already be in the list, because its rank comes from its neighbours: between 0 and
// 2^38 it gets 2^37.
void Tree::Rank(const std::vector<Item*>& siblings, std::size_t index)
{
    const Item* before = index > 0 ? siblings[index - 1] : nullptr;
    const Item* after = index + 1 < siblings.size() ? siblings[index + 1] : nullptr;
    std::int64_t& rank = siblings[index]->rank_;
    if (!after) {
        rank = before ? before->rank_ + kRankGap : 0;
    } else if (!before) {
        rank = after->rank_ - kRankGap;
    } else if (after->rank_ - before->rank_ > 1) {
        rank = before->rank_ + (after->rank_ - before->rank_) / 2;
    } else {
        // No whole number is left between the neighbours, so all siblings get new ranks. Their
        // order stays the same, so rows sorted by it stay sorted.
        std::int64_t next = 0;
        for (Item* sibling : siblings)
            sibling->rank_ = next += kRankGap;
    }
}

Item* Tree::Insert(Item* parent, int index, std::shared_ptr<Item> item)
{
    // Taken now, because the move below empties `item`.
    Item* added = item.get();
    items_.emplace(added, std::move(item));
    added->m_posParent = parent;
    added->m_nLevel = parent ? parent->m_nLevel + 1 : 0;
    if (parent)
        ++parent->m_nChildren;

    auto& siblings = Siblings(parent);
    const bool last = index == std::ssize(siblings);
    if (last && index > 0)
        siblings.back()->Set(kLastSibling, false);
    // Set either way, since a copied item brings along the flags of its model.
    added->Set(kLastSibling, last);
    siblings.insert(siblings.begin() + index, added);
    Rank(siblings, index);
    return added;
}

void Tree::Erase(Item& item)
{
    auto& siblings = Siblings(item.m_posParent);
    siblings.erase(siblings.begin() + IndexAmongSiblings(item));
    if (!siblings.empty())
        siblings.back()->Set(kLastSibling, true);
    if (item.m_posParent)
        --item.m_posParent->m_nChildren;
    // The list is complete before the first removal and keeps the descendants alive during the
    // loop. The item itself goes last, as it may be destroyed with its entry.
    for (const auto& descendant : Descendants(&item))
        items_.erase(descendant.get());
    items_.erase(&item);
}

void Tree::Clear()
{
    roots_.clear();
    items_.clear();
}

Item* Tree::Last() const
{
    return roots_.empty() ? nullptr : LastOfBranch(roots_.back());
}

Item* Tree::Next(const Item& item) const
{
    if (!item.children_.empty())
        return item.children_.front();
    // Climbs until a branch has a sibling behind it; past the last root there is none.
    for (const Item* branch = &item; branch; branch = branch->m_posParent) {
        const auto& siblings = ChildrenOf(branch->m_posParent);
        if (branch != siblings.back())
            return siblings[IndexAmongSiblings(*branch) + 1];
    }
    return nullptr;
}

Item* Tree::Previous(const Item& item) const
{
    const int index = IndexAmongSiblings(item);
    // The first child follows its parent directly, and the first root has none, which gives null.
    // Otherwise the deepest last item of the sibling before comes just ahead.
    return index == 0 ? item.m_posParent : LastOfBranch(ChildrenOf(item.m_posParent)[index - 1]);
}

std::vector<std::shared_ptr<Item>> Tree::Descendants(const Item* parent) const
{
    std::vector<std::shared_ptr<Item>> descendants;
    Collect(ChildrenOf(parent), descendants);
    return descendants;
}

bool Tree::Precedes(const Item* a, const Item* b)
{
    // Remembered before the climb, which changes both pointers.
    const bool shallower = a->m_nLevel < b->m_nLevel;
    while (a->m_nLevel > b->m_nLevel)
        a = a->m_posParent;
    while (b->m_nLevel > a->m_nLevel)
        b = b->m_posParent;
    // Either one item is an ancestor of the other, and the ancestor comes first, or both are the
    // same item. The answer is then false, as bisection needs.
    if (a == b)
        return shallower;
    // Ranks can be compared only within one sibling list, so both climb until they share a parent.
    while (a->m_posParent != b->m_posParent) {
        a = a->m_posParent;
        b = b->m_posParent;
    }
    return a->rank_ < b->rank_;
}

} // namespace outline
