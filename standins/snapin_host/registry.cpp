/*
 * Carries out the snap-in's calls on the one Registry that is alive, which they reach through a
 * pointer set by its constructor and cleared by its destructor. Registrations are checked and then
 * appended to its lists, while the browsers are passed on to functions that its owner has put in.
 */
#include "standins/snapin_host/registry.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"

namespace nwa {
namespace {

Registry* current = nullptr;

// An injected fault comes first, so it shows even without a Registry. The version must match
// exactly.
Status Admit(std::string_view call, std::uint32_t version)
{
    if (const auto code = base::InjectedFault(call))
        return static_cast<Status>(*code);
    if (!current)
        return kNoAdministrator;
    return version == kVersion ? kOk : kWrongVersion;
}

// The parent must be a popup registered earlier, and both its id and its text must match. Needs a
// Registry, which Admit has checked.
bool HasPlaceFor(const MenuEntry& entry)
{
    return entry.parent == kTopLevel || std::ranges::any_of(current->menus, [&](const RegisteredMenu& each) {
               return each.id == entry.parent && each.kind == MenuKind::Popup && each.text == entry.parentText;
           });
}

// A browser that the owner has not set counts as no administrator, and is reported before a
// missing procedure.
Status Browse(Registry::Browser Registry::*browser, const BrowseRequest& request)
{
    if (!current || !(current->*browser))
        return kNoAdministrator;
    return request.procedure ? (current->*browser)(request) : kBadArgument;
}

} // namespace

Registry::Registry()
{
    current = this;
}

Registry::~Registry()
{
    current = nullptr;
}

// The result points into the vector, so the next registration may invalidate it.
RegisteredClass* Registry::Find(std::string_view className)
{
    const auto found =
        std::ranges::find_if(classes, [&](const auto& each) { return base::EqualsIgnoringCase(each.name, className); });
    return found == classes.end() ? nullptr : &*found;
}

Status NWARegisterObjectProc(std::string_view kind, std::string_view className, std::string_view notice,
                             ObjectProc* procedure, std::uint32_t version)
{
    if (const Status status = Admit("NWARegisterObjectProc", version); status != kOk)
        return status;
    if (kind != kDirectoryObjects || !procedure || current->Find(className))
        return kBadArgument;
    current->classes.push_back({std::string(className), std::string(notice), procedure});
    return kOk;
}

Status NWAAddClassData(std::string_view className, ClassData data)
{
    if (!current)
        return kNoAdministrator;
    RegisteredClass* registered = current->Find(className);
    if (!registered)
        return kBadArgument;
    registered->data = std::move(data);
    return kOk;
}

Status NWARemoveClassData(std::string_view className)
{
    // Empties the texts and pictures; the class stays registered.
    return NWAAddClassData(className, {});
}

Status NWARegisterMenu(std::string_view menu, const MenuEntry& entry, MenuId& id, std::uint32_t version)
{
    if (const Status status = Admit("NWARegisterMenu", version); status != kOk)
        return status;
    if (menu != kListMenu || !HasPlaceFor(entry) || (entry.kind == MenuKind::Command && !entry.action))
        return kBadArgument;
    // Ids start at 1, because 0 is kTopLevel.
    id = static_cast<MenuId>(current->menus.size() + 1);
    current->menus.push_back({entry, id});
    return kOk;
}

Status NWALaunchDSBrowser(QWidget* owner, std::string_view context, std::uint16_t flags, BrowserProc* procedure)
{
    return Browse(&Registry::browseDirectory, {owner, std::string(context), flags, procedure});
}

Status NWALaunchFSBrowser(QWidget* owner, std::string_view context, std::uint16_t flags, BrowserProc* procedure)
{
    return Browse(&Registry::browseFiles, {owner, std::string(context), flags, procedure});
}

} // namespace nwa
