#include "twstatus/app/tree/item_paths.h"

namespace twstatus {

using enum TreeNodeKind;

namespace {

constexpr int kMostAncestors = 50;

/// What stands before the item's text in a path; nothing where a path begins.
std::optional<char> SeparatorBefore(const CTreeItem& item)
{
    if (KindOf(item) == HostAgent)
        return '\\';
    if (KindOf(item) == Volume)
        return '/';
    if (KindOf(item) != Directory && !IsFileLike(KindOf(item)))
        return std::nullopt;
    for (const CTreeItem* above = item.Parent(); above; above = above->Parent()) {
        if (KindOf(*above) == AgentWorkstation)
            return '/';
        if (KindOf(*above) == NamedWorkstation)
            return ':';
    }
    return '\\';
}

std::string PathLevel(const CTreeItem& item)
{
    std::string text = TextOf(item);
    if (IsOneOf(KindOf(item), {Volume, Drive}) && !text.ends_with(':'))
        text += ':';
    // An agent for a drive carries its label: "C: DATA".
    if (KindOf(item) == Agent && text.size() > kDriveLength && text[kDriveLength] == ' ')
        text.resize(kDriveLength);
    return text;
}

} // namespace

std::string BuildItemPath(const CTreeItem& item, Leaves files)
{
    std::string path;
    for (const CTreeItem* each = &item; each; each = each->Parent()) {
        if (IsOneOf(KindOf(*each), {AgentWorkstation, NamedWorkstation, DSTree, DSContainer, DSLeaf}))
            break;
        if (files == Leaves::With || !IsFileLike(KindOf(*each)))
            path.insert(0, PathLevel(*each));
        const auto separator = SeparatorBefore(*each);
        if (!separator)
            break;
        path.insert(0, 1, *separator);
    }
    return path;
}

std::string BuildRelativeDirPath(const CTreeItem& item, Leaves files)
{
    std::string path;
    for (const CTreeItem* each = &item; each->Parent(); each = each->Parent()) {
        if (KindOf(*each) == Directory || (files == Leaves::With && IsFileLike(KindOf(*each))))
            path.insert(0, '\\' + TextOf(*each));
    }
    return path;
}

std::string BuildDSName(const CTreeItem& item, Leaves leaves)
{
    if (KindOf(item) == DSTree)
        return TextOf(item);
    std::string name;
    for (const CTreeItem* each = &item; each && KindOf(*each) != DSTree; each = each->Parent()) {
        if (leaves == Leaves::With || KindOf(*each) != DSLeaf)
            name += (name.empty() ? "" : ".") + TextOf(*each);
    }
    return name;
}

std::string BuildAncestorPath(const CTreeItem& item)
{
    std::string path = TextOf(item);
    const CTreeItem* above = item.Parent();
    for (int taken = 0; above && taken < kMostAncestors; ++taken, above = above->Parent())
        path.insert(0, TextOf(*above) + '\\');
    return path;
}

CTreeItem* FindAncestorOfKind(CTreeItem& item, TreeNodeKind kind)
{
    CTreeItem* each = &item;
    while (each && KindOf(*each) != kind)
        each = each->Parent();
    return each;
}

CTreeItem* FindSelectedAncestor(CTreeItem& item)
{
    for (CTreeItem* each = &item; each && item.m_nLevel - each->m_nLevel <= kMostAncestors; each = each->Parent()) {
        if (each->m_nSelState != outline::Check::Off)
            return each;
    }
    return nullptr;
}

CTreeItem* FindVolumeAncestor(CTreeItem& item)
{
    CTreeItem* each = item.Parent() ? item.Parent() : &item;
    while (each && !IsOneOf(KindOf(*each), {Volume, Drive}))
        each = each->Parent();
    return each;
}

bool IsItemNamed(const CTreeItem& item, std::string_view text, TreeNodeKind kind)
{
    return KindOf(item) == kind && TextOf(item).substr(0, kind == NetworkWorkstation ? kNodeLength : text.npos) == text;
}

} // namespace twstatus
