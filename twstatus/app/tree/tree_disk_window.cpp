#include "twstatus/app/tree/tree_disk_window.h"

#include "platform/ui/application.h"
#include "standins/resources/twres3/twres3.h"
#include "twsnapin/network/servers/server_lists.h"

namespace twstatus {

namespace {

constexpr std::uint16_t kServerKind = 36;

} // namespace

CTreeDiskWnd::CTreeDiskWnd(std::string server, std::uint16_t options) : server_(std::move(server)), options_(options)
{
    ui::Handle<WM_TREESELCHANGING>(this, [this](const WM_TREESELCHANGING& hook) {
        return ui::Send(Owner(), WM_TREECHECKING{.line = hook.line, .item = hook.item});
    });
    ui::Handle<WM_TREESELCHANGED>(
        this, [this](const WM_TREESELCHANGED& hook) { ui::Send(Owner(), WM_TREECHECKED{.item = hook.item}); });
}

bool CTreeDiskWnd::CreateTreeDisk(std::uint32_t style, const QRect& rect, QWidget* owner, std::uint16_t categories,
                                  ui::Id controlId)
{
    categories_ = categories;
    if (!CreateTreeWnd(style, rect, owner, controlId))
        return false;
    ReloadTree();
    return true;
}

void CTreeDiskWnd::ReloadTree()
{
    const ui::WaitCursor wait;
    DeleteAllTreeItems();
    const auto servers =
        options_ & kOptionLoggedInOnly ? twnet::NWEXPANDSERVERLOGGEDLIST() : twnet::NWEXPANDSERVERLIST(server_);
    for (const std::string& name : servers.value_or(twnet::StringList())) {
        AddTreeItem(nullptr, {.type = kServerKind,
                              .state = outline::Check::On,
                              .flags = depthLimit_ == 0 ? unsigned{outline::kNoExpandBox} : 0,
                              .picture = twres3::TWLOADTREEBITMAP(twres3::Bitmap::TreeServer),
                              .text = name});
    }
    ExpandBranch(0, nullptr);
    SetCurrentRow(0);
}

} // namespace twstatus
