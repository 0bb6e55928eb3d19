#pragma once

#include "twstatus/app/tree/tree_messages.h"
#include "twstatus/app/tree/tree_options.h"
#include "twstatus/controls/tree/tree_window.h"

namespace twstatus {

/// The network tree. The servers that the workstation is logged in to, each with a check box, are
///
///     auto* tree = new CTreeDiskWnd(host, kOptionLoggedInOnly);
///     tree->SetDepthLimit(0);
///     tree->CreateTreeDisk(kTreeCheckBoxes, rect, owner, kCategoryFlatList | kCategoryFileServers, id);
class CTreeDiskWnd : public CTreeWnd {
public:
    CTreeDiskWnd(std::string server, std::uint16_t options);
    ~CTreeDiskWnd() override { DeleteAllTreeItems(); }

    /// Items at this level and deeper do not expand. Set it before the window is created.
    void SetDepthLimit(int level) { depthLimit_ = level; }
    /// Fills the top level and selects its first line. A flat list comes up checked.
    bool CreateTreeDisk(std::uint32_t style, const QRect& rect, QWidget* owner, std::uint16_t categories,
                        ui::Id controlId);
    void ReloadTree();

private:
    std::string server_;
    std::uint16_t options_;
    std::uint16_t categories_ = 0;
    std::optional<int> depthLimit_;
};

} // namespace twstatus
