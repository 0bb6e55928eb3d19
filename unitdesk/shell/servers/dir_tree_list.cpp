/*
 * Fills an outline with the directory tree, one level at a time. FillFromRoot lists the top level,
 * and opening a container makes OnExpand list its children one level deeper. Each item carries its
 * full name as first data, which is what the next listing starts from. Expand, check and query
 * messages are passed on to the owner, whose answer decides whether an item may open.
 */
#include "unitdesk/shell/servers/dir_tree_list.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/servers/legend.h"

namespace unitdesk {
namespace {

/// "OU=Sales" for "OU=Sales.O=Demo". A backslash quotes a dot.
std::string_view RelativeName(std::string_view name)
{
    std::size_t end = 0;
    // For "OU=A\.B.O=Demo" the backslash at 4 moves the position to 6, past the quoted dot, and
    // the loop stops at 7, giving "OU=A\.B". A backslash at the very end carries the position one
    // past the size, which substr cuts back.
    while (end < name.size() && name[end] != '.')
        end += name[end] == '\\' ? 2 : 1;
    return name.substr(0, end);
}

std::optional<CDirTreeList::Key> KeyOf(std::string_view namingType)
{
    const std::string type = base::ToUpper(namingType);
    if (type == "CN")
        return CDirTreeList::kObject;
    if (type == "OU" || type == "C" || type == "O")
        return CDirTreeList::kContainer;
    // Other naming types have no key, and ListChildren leaves their entries out.
    return std::nullopt;
}

} // namespace

CDirTreeList::CDirTreeList()
{
    ui::Handle<WM_OL_EXPAND>(this, [this](const auto& message) { return OnExpand(message); });
    ui::Handle<WM_OL_CHECKQUERY>(this, [this](const auto& message) { return ui::Send(Owner(), message); });
    ui::Handle<WM_OL_CHECKED>(this, [this](const auto& message) { ui::Send(Owner(), message); });
}

void CDirTreeList::FillFromRoot()
{
    ListChildren(0, 0, {std::string(nw::ds::kRoot)});
    ExpandItem(0, nullptr);
    SetCurrentRow(0);
}

ui::LayoutItem CDirTreeList::DrawTreeLegend()
{
    return ui::Row{LegendEntry(Bitmap::DirectoryContainer, Text::ContainerLegend),
                   LegendEntry(Bitmap::DirectoryObject, Text::ObjectLegend)};
}

bool CDirTreeList::OnExpand(const WM_OL_EXPAND& message)
{
    // The owner is asked first, and its refusal keeps the directory from being read.
    if (!ui::Send(Owner(), message) || !message.item)
        return false;
    const ui::WaitCursor cursor;
    // Objects have no children to read, but their expansion still counts as accepted.
    if (message.item->Key() == kContainer)
        ListChildren(message.row, message.item->m_nLevel + 1, *message.item->Data1().As<CDirName>());
    return true;
}

void CDirTreeList::ListChildren(int parentRow, int level, const CDirName& container)
{
    const auto context = CreateContext();
    if (!context)
        return;
    // A listing that fails is treated as an empty container.
    for (const nw::ds::Entry& entry : context->List(container.name).ValueOr({})) {
        const std::string relative(RelativeName(entry.name));
        const auto equals = relative.find('=');
        // A name without "=" has no type and is skipped, so the substr after the sign below is
        // always valid.
        const auto key = equals == relative.npos ? std::nullopt : KeyOf(relative.substr(0, equals));
        if (!key)
            continue;
        const bool isObject = *key == kObject;
        // The root's name is not appended: "O=Demo" stays as it is at the top, while "OU=Sales"
        // below it becomes "OU=Sales.O=Demo".
        const std::string fullName = container.name == nw::ds::kRoot ? relative : relative + '.' + container.name;
        AddItem(level, parentRow,
                {.key = *key,
                 .flags = isObject ? unsigned{outline::kNoExpandBox} : 0,
                 .image = LoadResBitmap(isObject ? Bitmap::DirectoryObject : Bitmap::DirectoryContainer),
                 .text = base::ToQString(relative.substr(equals + 1)),
                 .data1 = std::make_unique<CDirName>(fullName)});
    }
}

} // namespace unitdesk
