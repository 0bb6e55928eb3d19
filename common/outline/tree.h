#pragma once

#include "common/outline/item.h"

#include <functional>
#include <unordered_map>

namespace outline {

/// Owns the items of an outline. Tree order puts each item directly before its descendants.
/// Wherever a parent is asked for, null stands for the level of the roots.
class Tree {
public:
    /// Where a search among siblings ended: at an equal one, or at the index that the sought item would take.
    struct Place {
        int index = 0;
        Item* equal = nullptr;
    };

    int Count() const { return static_cast<int>(items_.size()); }
    bool Contains(const Item* item) const { return items_.contains(item); }
    const std::vector<Item*>& ChildrenOf(const Item* parent) const { return parent ? parent->children_ : roots_; }
    int IndexAmongSiblings(const Item& item) const;

    /// A binary search. `compare` is negative when the sought item belongs before the sibling that it is given.
    Place Search(const Item* parent, const std::function<int(const Item& sibling)>& compare) const;
    Item* Insert(Item* parent, int index, std::shared_ptr<Item> item);
    /// Removes the item with its descendants.
    void Erase(Item& item);
    void Clear();

    // The walk in tree order; null at either end.
    Item* First() const { return roots_.empty() ? nullptr : roots_.front(); }
    Item* Last() const;
    Item* Next(const Item& item) const;
    Item* Previous(const Item& item) const;

    /// In tree order. The items stay readable even if they are erased meanwhile.
    std::vector<std::shared_ptr<Item>> Descendants(const Item* parent) const;

    static bool Precedes(const Item* a, const Item* b);

private:
    std::vector<Item*>& Siblings(Item* parent) { return parent ? parent->children_ : roots_; }
    static void Rank(const std::vector<Item*>& siblings, std::size_t index);

    std::unordered_map<const Item*, std::shared_ptr<Item>> items_;
    std::vector<Item*> roots_;
};

/// Reads a tree whose items are all of one class, as a list in tree order.
template <class ItemType>
class ItemList {
public:
    explicit ItemList(const Tree& tree) : tree_(&tree) {}

    int GetCount() const { return tree_->Count(); }
    int GetRootCount() const { return static_cast<int>(tree_->ChildrenOf(nullptr).size()); }
    ItemType* GetHead() const { return static_cast<ItemType*>(tree_->First()); }
    ItemType* GetTail() const { return static_cast<ItemType*>(tree_->Last()); }
    ItemType* GetNext(const ItemType* item) const { return static_cast<ItemType*>(tree_->Next(*item)); }
    ItemType* GetPrev(const ItemType* item) const { return static_cast<ItemType*>(tree_->Previous(*item)); }

    /// The roots for null.
    std::vector<ItemType*> ChildrenOf(const ItemType* parent) const
    {
        std::vector<ItemType*> children;
        for (Item* child : tree_->ChildrenOf(parent))
            children.push_back(static_cast<ItemType*>(child));
        return children;
    }

private:
    const Tree* tree_;
};

} // namespace outline
