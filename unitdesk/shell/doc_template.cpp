/*
 * Opens server windows of one kind, each with the title, icon and menu that belong to the
 * template's resource id. The menu is put together once, in the constructor, and every window of
 * the template is given that same one.
 */
#include "unitdesk/shell/doc_template.h"

#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {
namespace {

// Read when a template is constructed, so a later change does not reach templates that already
// exist.
ViewType defaultViewType = ViewType::Pictures;

/// The menus whose first popups go behind File.
std::vector<int> DeviceMenus(int resourceId)
{
    switch (resourceId) {
    case CUDDocTemplate::kTapeServer: return {135, 136};
    case CUDDocTemplate::kOpticalServer: return {137, 138};
    default: return {};
    }
}

ui::MenuItems BuildSharedMenu(int resourceId)
{
    const ui::MenuItems* own = GetResLibrary().Menu(resourceId);
    if (!own || own->empty())
        return {};
    ui::MenuItems menu = *own;
    // Each popup goes behind the one inserted before it, which keeps the order of DeviceMenus:
    // File, Help with popups A and B becomes File, A, B, Help. A missing menu is passed over.
    auto position = menu.begin();
    for (const int id : DeviceMenus(resourceId)) {
        if (const ui::MenuItems* added = GetResLibrary().Menu(id); added && !added->empty())
            position = menu.insert(position + 1, added->front());
    }
    return menu;
}

} // namespace

void SetDefaultViewType(ViewType type)
{
    defaultViewType = type;
}

CUDDocTemplate::CUDDocTemplate(int resourceId, WindowFactory makeWindow)
    : parameters{.viewType = defaultViewType},
      resourceId_(resourceId),
      makeWindow_(std::move(makeWindow)),
      sharedMenu_(BuildSharedMenu(resourceId))
{
}

ui::MdiChild* CUDDocTemplate::OpenDocument(ui::MdiFrame& frame, const QString& title)
{
    ui::MdiChild* window = makeWindow_(frame, parameters);
    if (!window)
        return nullptr;
    const ui::Resources& resources = GetResLibrary();
    // The counter advances only for windows without a title of their own, so titled ones leave no
    // gaps in the numbering.
    window->setWindowTitle(title.isEmpty() ? resources.Text(resourceId_) + ' ' + QString::number(++windowsOpened_)
                                           : title);
    window->setWindowIcon(resources.Icon(resourceId_));
    window->SetMenu(sharedMenu_.empty() ? nullptr : &sharedMenu_);
    InitialUpdateFrame(*window);
    return window;
}

void CUDDocTemplate::InitialUpdateFrame(ui::MdiChild& window)
{
    // The window is activated before the message, whose handler may count on it being shown.
    window.ActivateFrame();
    ui::Send(&window, WM_INITSERVERWINDOW{});
}

} // namespace unitdesk
