#pragma once

#include "platform/ui/id.h"

#include <QString>

#include <vector>

namespace ui {

/// One entry of a menu as a resource library describes it. `Commands` turns these into Qt menus.
struct MenuItem {
    enum class Kind { Command, Popup, Separator, Accelerator, WindowList };

    Kind kind;
    QString text;
    int command = 0;
    QString shortcut;
    std::vector<MenuItem> items;
};

using MenuItems = std::vector<MenuItem>;

namespace menu {

inline MenuItem Item(QString text, Id command, QString shortcut = {})
{
    return {MenuItem::Kind::Command, std::move(text), command, std::move(shortcut)};
}

inline MenuItem Popup(QString text, MenuItems items)
{
    return {.kind = MenuItem::Kind::Popup, .text = std::move(text), .items = std::move(items)};
}

inline MenuItem Separator()
{
    return {MenuItem::Kind::Separator};
}

/// A key for a command that no menu shows.
inline MenuItem Accelerator(Id command, QString shortcut)
{
    return {.kind = MenuItem::Kind::Accelerator, .command = command, .shortcut = std::move(shortcut)};
}

/// Ends its popup with one entry for each open MDI child.
inline MenuItem WindowList()
{
    return {MenuItem::Kind::WindowList};
}

} // namespace menu
} // namespace ui
