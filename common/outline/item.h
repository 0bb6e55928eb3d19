#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace outline {

enum class Check : std::uint16_t { Off = 0, On = 1, Partly = 2 };

/// The item flags that mean the same in every outline control.
enum ItemFlag : std::uint16_t {
    kExpanded = 0x0001,
    /// On an item that is being added under an expanded parent: asks for its row at once.
    kHasRow = 0x0002,
    /// Survives the collapse of its parent although it is unchecked.
    kKeepOnCollapse = 0x0004,
    kNoExpandBox = 0x0008,
    /// Kept up by the tree. A connector line needs only this flag of the item and of its ancestors.
    kLastSibling = 0x1000,
};

/// One node of an outline. Its address is its position: it stays the same until the item is removed.
/// Hold `weak_from_this()` across anything that can remove it.
class Item : public std::enable_shared_from_this<Item> {
public:
    Item() = default;
    /// A copy describes the same thing, but lies in no tree.
    Item(const Item& other) : enable_shared_from_this() { *this = other; }
    Item& operator=(const Item& other);
    virtual ~Item() = default;

    /// What is drawn, sorted by and searched by typing.
    virtual const QString& ShownText() const { return m_csText; }

    bool Has(unsigned flag) const { return (flags & flag) != 0; }
    void Set(unsigned flag, bool on) { flags = static_cast<std::uint16_t>(on ? flags | flag : flags & ~flag); }
    bool IsExpanded() const { return Has(kExpanded); }
    /// Whether it really has a row, whatever its flags ask for.
    bool IsShown() const { return shown_; }

    const std::vector<Item*>& Children() const { return children_; }
    int CountChildren(Check state) const;

    /// The owner's kind of item, and the first sort key.
    std::uint16_t m_nType = 0;
    Check m_nSelState = Check::Off;
    std::uint16_t flags = 0;
    QPixmap image;
    QString m_csText;

    // Kept up by the tree.
    int m_nLevel = 0;
    Item* m_posParent = nullptr;
    int m_nChildren = 0;

private:
    friend class Tree;
    friend class RowModel;

    std::vector<Item*> children_;
    /// Grows from sibling to sibling, with gaps, so that an item's place is found without counting.
    std::int64_t rank_ = 0;
    bool shown_ = false;
};

/// The standard order of siblings: by kind, then by shown text.
int CompareByKindAndText(const Item& a, const Item& b);

/// Gives all descendants the item's check state, unless that is `Partly`, and brings its ancestors up to date.
/// An ancestor is `Partly` or `Off`, never `On`: children that were never loaded may be unchecked.
void PropagateCheck(Item& item);

} // namespace outline
