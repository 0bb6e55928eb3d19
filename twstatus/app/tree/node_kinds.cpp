#include "twstatus/app/tree/node_kinds.h"

#include "platform/base/text.h"

namespace twstatus {

using enum TreeNodeKind;

std::string TextOf(const CTreeItem& item)
{
    return base::ToBytes(item.m_csText);
}

bool IsOneOf(TreeNodeKind kind, std::initializer_list<TreeNodeKind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool IsFileLike(TreeNodeKind kind)
{
    return IsOneOf(kind, {File, SystemFile, Bindery});
}

TreeNodeKind CategoryChildKind(TreeNodeKind category)
{
    switch (category) {
    case LocalRoot:
    case LocalMachine: return category;
    case DSTreeCategory: return DSTree;
    case ServerCategory: return Server;
    case NetworkCategory: return NetworkWorkstation;
    case GroupCategory: return NamedWorkstation;
    case AgentWorkstationCategory: return AgentWorkstation;
    default: return None;
    }
}

int CompareNodes(const CTreeItem& a, const CTreeItem& b)
{
    if (a.m_nType != b.m_nType)
        return a.m_nType - b.m_nType;
    if (IsOneOf(KindOf(a), {NetworkWorkstation, KnownWorkstation})) {
        const qsizetype address = KindOf(a) == NetworkWorkstation ? kNodeLength : kAddressLength;
        // Equal siblings are dropped, so two workstations of one name, or of none, must differ by their addresses.
        if (const int byName = base::CompareText(a.m_csText.mid(address), b.m_csText.mid(address)))
            return byName;
    }
    return base::CompareText(a.m_csText, b.m_csText);
}

TreeFields NodeFields(TreeNodeKind kind, std::optional<TreePicture> picture, std::string text)
{
    // The texts go back into paths, so they stay as the file system and the network client gave them.
    return {.type = static_cast<std::uint16_t>(kind),
            .picture = picture ? twres3::TWLOADTREEBITMAP(*picture) : QPixmap(),
            .text = std::move(text),
            .ansi = true};
}

} // namespace twstatus
