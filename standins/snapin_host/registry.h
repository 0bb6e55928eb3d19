#pragma once

// The administrator's side of snap_in.h.

#include "standins/snapin_host/snap_in.h"

#include <vector>

namespace nwa {

struct RegisteredClass {
    std::string name;
    std::string notice;
    ObjectProc* procedure = nullptr;
    ClassData data;
};

struct RegisteredMenu : MenuEntry {
    MenuId id = 0;
};

struct BrowseRequest {
    QWidget* owner = nullptr;
    std::string context;
    std::uint16_t flags = 0;
    BrowserProc* procedure = nullptr;
};

/// Receives the snap-in's calls for as long as it lives. Without one they fail with kNoAdministrator.
class Registry {
public:
    using Browser = std::function<Status(const BrowseRequest&)>;

    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// Null for a class that nobody has registered.
    RegisteredClass* Find(std::string_view className);

    /// Both in the order of their registration.
    std::vector<RegisteredClass> classes;
    std::vector<RegisteredMenu> menus;

    Browser browseDirectory;
    Browser browseFiles;
};

} // namespace nwa
