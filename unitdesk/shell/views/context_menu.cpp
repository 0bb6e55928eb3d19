#include "unitdesk/shell/views/context_menu.h"

#include "unitdesk/devices/kinds/device_kind.h"

namespace unitdesk {
namespace {

/// A separator stands between two sections.
enum class Section { Media, Slots, Drive, Information };

struct Offer {
    Section section;
    Command command;
    Text text;
    bool (CDeviceKind::*applies)(const CDeviceNode*) const;
};

constexpr Offer kOffers[] = {
    {Section::Media, Command::Format, Text::FormatItem, &CDeviceKind::IsEnabled40002},
    {Section::Media, Command::Erase, Text::EraseItem, &CDeviceKind::IsEnabled40003},
    {Section::Media, Command::Assign, Text::AssignItem, &CDeviceKind::IsEnabled40956},
    {Section::Media, Command::Copy, Text::CopyItem, &CDeviceKind::IsEnabled40004},
    {Section::Media, Command::Compare, Text::CompareItem, &CDeviceKind::IsEnabled40005},
    {Section::Media, Command::Retension, Text::RetensionItem, &CDeviceKind::IsEnabled40006},
    {Section::Media, Command::Load, Text::LoadItem, &CDeviceKind::IsEnabled40007},
    {Section::Media, Command::Eject, Text::EjectItem, &CDeviceKind::IsEnabled40008},
    {Section::Media, Command::Import, Text::ImportItem, &CDeviceKind::IsEnabled40009},
    {Section::Media, Command::Export, Text::ExportItem, &CDeviceKind::IsEnabled40010},
    {Section::Slots, Command::Mount, Text::MountItem, &CDeviceKind::IsEnabled40011},
    {Section::Slots, Command::Dismount, Text::DismountItem, &CDeviceKind::IsEnabled40012},
    {Section::Drive, Command::Compression, Text::CompressionItem, &CDeviceKind::IsEnabled40013},
    {Section::Drive, Command::Clean, Text::CleanItem, &CDeviceKind::IsEnabled40014},
    {Section::Information, Command::Information, Text::InformationItem, &CDeviceKind::IsInfoEnabled},
};

} // namespace

ui::MenuItems ContextMenuOf(const CDeviceNode& node)
{
    ui::MenuItems items;
    Section section = Section::Media;
    for (const Offer& offer : kOffers) {
        if (!(node.Kind().*offer.applies)(&node))
            continue;
        if (std::exchange(section, offer.section) != offer.section && !items.empty())
            items.push_back(ui::menu::Separator());
        items.push_back(ui::menu::Item(LoadResString(offer.text), offer.command));
    }
    return items;
}

} // namespace unitdesk
