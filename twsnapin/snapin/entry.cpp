// The library's start and end, and what it registers with the administrator.

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/launch.h"
#include "twsnapin/snapin/messages.h"

namespace twsnapin {
namespace {

constexpr std::array<nwa::MenuActionProc*, kManagerCount> kLaunchProcs = {
    LAUNCHTWPROC1, LAUNCHTWPROC2, LAUNCHTWPROC3, LAUNCHTWPROC4, LAUNCHTWPROC5,
    LAUNCHTWPROC6, LAUNCHTWPROC7, LAUNCHTWPROC8, LAUNCHTWPROC9, LAUNCHTWPROC10};

nwa::MenuEntry Separator(const char* text)
{
    return {.kind = nwa::MenuKind::Separator, .text = text};
}

nwa::MenuEntry Popup(Text text, Text hint)
{
    return {.kind = nwa::MenuKind::Popup, .text = LoadSnapinText(text), .hint = LoadSnapinText(hint)};
}

nwa::MenuEntry Item(Text text, Text hint, nwa::MenuActionProc* action)
{
    return {.text = LoadSnapinText(text), .hint = LoadSnapinText(hint), .action = action, .valid = TWMENUVALIDPROC};
}

/// Each item belongs to the popup before it.
std::vector<nwa::MenuEntry> MenuEntries()
{
    std::vector<nwa::MenuEntry> entries = {
        Separator("Junk1"),
        Popup(Text::DefineMenu, Text::DefineMenuHint),
        Item(Text::DefineQueueClass, Text::DefineQueueClassHint, ADDQCLASSDEFINITIONMENUACTIONPROC),
        Item(Text::DefineServerClass, Text::DefineServerClassHint, ADDQSCLASSDEFINITIONMENUACTIONPROC),
        Popup(Text::RemoveMenu, Text::RemoveMenuHint),
        Item(Text::RemoveQueueClass, Text::RemoveQueueClassHint, REMOVEQCLASSDEFINITIONMENUACTIONPROC),
        Item(Text::RemoveServerClass, Text::RemoveServerClassHint, REMOVEQSCLASSDEFINITIONMENUACTIONPROC),
        Popup(Text::LaunchMenu, Text::LaunchMenuHint),
    };
    for (int number = 1; number <= kManagerCount; ++number) {
        if (const std::string command = ManagerCommand(number); !command.empty())
            entries.push_back({.text = command, .action = kLaunchProcs[number - 1], .valid = TWMENUVALIDPROC});
    }
    entries.push_back(Separator("Junk2"));
    return entries;
}

nwa::Status RegisterMenus()
{
    nwa::MenuId popup = nwa::kTopLevel;
    std::string popupText;
    for (nwa::MenuEntry& entry : MenuEntries()) {
        if (entry.kind == nwa::MenuKind::Command) {
            entry.parent = popup;
            entry.parentText = popupText;
        }
        nwa::MenuId id = 0;
        if (const nwa::Status status = nwa::NWARegisterMenu(nwa::kListMenu, entry, id, nwa::kVersion)) {
            twnet::TracePrintf(LoadSnapinText(Text::MenuNotRegistered));
            return status;
        }
        if (entry.kind == nwa::MenuKind::Popup) {
            popup = id;
            popupText = entry.text;
        }
    }
    return nwa::kOk;
}

nwa::Status RegisterClass(std::string_view className, nwa::ObjectProc* procedure, Text failure)
{
    const nwa::Status status = nwa::NWARegisterObjectProc(nwa::kDirectoryObjects, className,
                                                          LoadSnapinText(Text::RightsNotice), procedure, nwa::kVersion);
    if (status != nwa::kOk)
        twnet::TracePrintf(LoadSnapinText(failure));
    return status;
}

} // namespace
} // namespace twsnapin

using namespace twsnapin;

std::int16_t LIBMAIN(std::uint16_t, std::uint16_t, std::uint16_t, const char*)
{
    twnet::TWSETTRACEFILE();
    twnet::TracePrintf(" --------------------- Begin TWSNAPIN.DLL Log ---------------");
    return 1;
}

nwa::Status INITSNAPIN()
{
    if (const auto status = RegisterClass(twnet::kQueueClass, TWQUEUEOBJECTPROC, Text::QueueClassNotRegistered))
        return status;
    if (const auto status =
            RegisterClass(twnet::kQueueServerClass, TWQUEUESERVEROBJECTPROC, Text::ServerClassNotRegistered))
        return status;
    return RegisterMenus();
}

/// The pictures have gone back with the classes' last message, and nothing else is held.
void SHUTDOWN() {}

std::int16_t WEP(std::int16_t)
{
    twnet::TracePrintf(" --------------------- End TWSNAPIN.DLL Log ---------------");
    return 1;
}

void TWMENUVALIDPROC(std::uint16_t* state)
{
    if (state)
        *state = nwa::kMenuEnabled;
}

void ADDQCLASSDEFINITIONMENUVALIDPROC(std::uint16_t* state)
{
    TWMENUVALIDPROC(state);
}

void ADDQSCLASSDEFINITIONMENUVALIDPROC(std::uint16_t* state)
{
    TWMENUVALIDPROC(state);
}

void REMOVEQCLASSDEFINITIONMENUVALIDPROC(std::uint16_t* state)
{
    TWMENUVALIDPROC(state);
}

void REMOVEQSCLASSDEFINITIONMENUVALIDPROC(std::uint16_t* state)
{
    TWMENUVALIDPROC(state);
}
