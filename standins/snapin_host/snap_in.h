#pragma once

// All that a snap-in library knows of the administrator program that loads it: the procedures that it hands over, and
// the calls that it may make. docs/snap-in.md tells the order of the messages. Texts are Windows-1252.

#include "platform/ui/messages.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>

namespace nwa {

/// The result of every call of the administrator; 0 is success.
using Status = std::int16_t;
inline constexpr Status kOk = 0;
inline constexpr Status kBadArgument = -1;
inline constexpr Status kWrongVersion = -2;
inline constexpr Status kNoAdministrator = -3;

inline constexpr std::uint32_t kVersion = 0x0100'0000;
/// Of a buffer for an object's full name or a path, with the NUL.
inline constexpr std::size_t kNameSize = 514;

// Dialogs and pages

enum class DialogMessage : std::uint16_t {
    Init = 0x110,    ///< the window is empty, and the procedure gives it its controls
    Command = 0x111, ///< the operator has used the control whose id comes with it
    Apply = 1313,    ///< the operator has accepted the page
    Help = 1337,
};

/// Answers 1 to a message that it has handled.
using DialogProc = std::int16_t(QWidget* window, DialogMessage message, std::uint16_t control, std::uint32_t detail);

/// What a page's procedure sends to its page when the operator has changed something.
struct PageChanged : ui::Message<1312> {
    static constexpr std::uint32_t kModified = 0x10000;

    QWidget* page = nullptr;
    std::uint32_t flags = kModified;
};

struct PageRecord {
    DialogProc* procedure = nullptr;
    const char* templateName = nullptr;
    const char* title = nullptr;
    std::array<std::uint16_t, 2> reserved{};
};

// Classes of the directory

enum class ObjectMessage : std::uint16_t {
    Load = 256,
    Unload = 257,
    Create = 258,       ///< in the named container; gives the new object's name, and a `CreateResult`
    OpenDetails = 259,  ///< of the named object; answers with the number of pages
    DescribePage = 260, ///< fills the page record
    CloseDetails = 262, ///< stores what the pages have applied
    HelpContext = 272,

    // Questions that a snap-in answers, and this administrator never asks.
    Query261 = 261,
    Query263 = 263,
    Query264 = 264,
};

enum CreateResult : std::int32_t { kNotCreated = -1, kCreated = 0, kShowDetails = 2, kCreateAnother = 3 };

/// `out` has kNameSize bytes. What a message does not use may be null.
using ObjectProc = std::int32_t(const char* name, ObjectMessage message, char* out, PageRecord* page);

/// How a class appears to the operator.
struct ClassData {
    std::string translatedName;
    QPixmap picture;
    QPixmap aliasPicture;
    QPixmap readOnlyPicture;
};

inline constexpr std::string_view kDirectoryObjects = "DS";

/// `kind` is kDirectoryObjects; `notice` names the maker. Fault name: "NWARegisterObjectProc".
Status NWARegisterObjectProc(std::string_view kind, std::string_view className, std::string_view notice,
                             ObjectProc* procedure, std::uint32_t version);
/// These two are for a class that is registered.
Status NWAAddClassData(std::string_view className, ClassData data);
Status NWARemoveClassData(std::string_view className);

// Menus

inline constexpr std::string_view kListMenu = "ListMenu";
using MenuId = std::uint16_t;
inline constexpr MenuId kTopLevel = 0;

enum class MenuKind : std::uint16_t { Command = 0, Popup = 0x10, Separator = 0x800 };

using MenuActionProc = std::int16_t();
/// Stores kMenuEnabled, or anything else to grey the item.
using MenuValidProc = void(std::uint16_t* state);
inline constexpr std::uint16_t kMenuEnabled = 0;

struct MenuEntry {
    MenuId parent = kTopLevel;
    std::string parentText;
    MenuKind kind = MenuKind::Command;
    std::string text;
    std::string hint;
    MenuActionProc* action = nullptr;
    MenuValidProc* valid = nullptr;
};

/// Appends the entry to kListMenu or to one of its popups, and gives its id. Fault name: "NWARegisterMenu".
Status NWARegisterMenu(std::string_view menu, const MenuEntry& entry, MenuId& id, std::uint32_t version);

// Browsers

enum class BrowserMessage : std::uint16_t {
    Chosen = 513, ///< the data is a `BrowserItem`
    Verify = 514, ///< the same, before it is chosen: 1 in the answer accepts it
    Filter = 515, ///< the data is kClassNameSize bytes, for the class of the items to offer
};

inline constexpr std::size_t kClassNameSize = 132;
/// The class of a directory of a volume.
inline constexpr std::string_view kDirectoryClass = "Directory";

struct BrowserItem {
    std::array<char, kClassNameSize> className{};
    /// A typeless full name, or "SERVER/VOLUME:DIRECTORY".
    std::array<char, kNameSize> name{};
};
static_assert(offsetof(BrowserItem, name) == 132);

using BrowserProc = std::int16_t(std::uint16_t, std::uint16_t, BrowserMessage message, std::uint16_t* answer,
                                 void* data);

// Flags of a browser.
inline constexpr std::uint16_t kBrowseOneItem = 0x04;
/// The operator may also type a path, which need not exist.
inline constexpr std::uint16_t kBrowseNewPath = 0x10;
inline constexpr std::uint16_t kBrowseVolumes = 0x20;

// Both run modally and start in that container. Cancelling is no failure.
Status NWALaunchDSBrowser(QWidget* owner, std::string_view context, std::uint16_t flags, BrowserProc* procedure);
Status NWALaunchFSBrowser(QWidget* owner, std::string_view context, std::uint16_t flags, BrowserProc* procedure);

// The exports by which the administrator runs a snap-in, in this order.

using LibMainProc = std::int16_t(std::uint16_t instance, std::uint16_t dataSegment, std::uint16_t heapSize,
                                 const char* commandLine); ///< LIBMAIN
using InitProc = Status();                                 ///< INITSNAPIN
using ShutdownProc = void();                               ///< SHUTDOWN
using ExitProc = std::int16_t(std::int16_t exitCode);      ///< WEP

} // namespace nwa
