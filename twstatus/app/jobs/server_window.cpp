/*
 * Keeps the set of checked servers in step with a tree of check boxes, and tells the job window of
 * each change. The tree's hook reaches the page, directly or passed on by the pane around it, and
 * the page sends a load or a drop message only when its set really changes. Filling the set from
 * the tree, at the first showing or on a refresh, sends nothing.
 */
#include "twstatus/app/jobs/server_window.h"

#include "platform/base/text.h"
#include "platform/ui/layout.h"

namespace twstatus {
namespace {

constexpr QRect kFirstTreeRect(10, 10, 105, 202);

} // namespace

CJSServerPage::CJSServerPage(QObject* jobWindow, std::string host)
    : PropertyPage(kTemplate, "Servers"), jobWindow_(jobWindow), host_(std::move(host))
{
    ui::Handle<WM_TREECHECKING>(this, [this](const WM_TREECHECKING& hook) {
        OnChecking(*hook.item);
        return true;
    });
}

void CJSServerPage::OnInitDialog()
{
    auto tree = std::make_unique<CTreeDiskWnd>(host_, kOptionLoggedInOnly);
    tree->SetDepthLimit(0);
    // On failure the tree is deleted here and tree_ stays null, which RefreshServerPage checks
    // for.
    if (!tree->CreateTreeDisk(kTreeCheckBoxes, kFirstTreeRect, this, kCategoryFlatList | kCategoryFileServers, kTree))
        return;
    tree_ = tree.release();
    ui::SetLayout(this, ui::Column{"List the jobs of:", ui::Grow{tree_}});
    CollectCheckedServers();
}

void CJSServerPage::RefreshServerPage()
{
    if (!tree_)
        return;
    tree_->ReloadTree();
    CollectCheckedServers();
}

void CJSServerPage::CollectCheckedServers()
{
    checked_.clear();
    for (int line = 0; line < tree_->GetLineCount(); ++line) {
        if (const CTreeItem* item = tree_->GetTreeItem(line); item->m_nSelState != outline::Check::Off)
            checked_.insert(base::ToBytes(item->m_csText));
    }
}

void CJSServerPage::OnChecking(const CTreeItem& item)
{
    const std::string server = base::ToBytes(item.m_csText);
    // The hook comes before the box changes, so Off means that the server is being checked. A
    // second hook for the same change finds the name in the set already and sends nothing.
    if (item.m_nSelState == outline::Check::Off) {
        if (checked_.insert(server).second)
            ui::Send(jobWindow_, WM_JSLOADSERVER{.server = server});
    } else if (checked_.erase(server) != 0) {
        ui::Send(jobWindow_, WM_JSDROPSERVER{.server = server});
    }
}

CServerPropWnd::CServerPropWnd(QObject* jobWindow, std::string host)
{
    auto sheet = std::make_unique<CModlessChildPropSheet>(this);
    CJSServerPage* page = sheet->AddPage(std::make_unique<CJSServerPage>(jobWindow, std::move(host)));
    if (!sheet->CreateChildSheet(this)) {
        ui::MessageBox(nullptr, "Error! Property Sheet Creation fails");
        return;
    }
    sheet_ = sheet.release();
    // Set only once the sheet exists: after a failure the sheet and its page are deleted, and
    // Tree() must give null.
    page_ = page;
    ui::Handle<WM_TREECHECKING>(this, [this](const WM_TREECHECKING& hook) { return ui::Send(page_, hook); });
}

void CServerPropWnd::FocusPage()
{
    if (sheet_)
        sheet_->SetActivePageFocus(0);
    if (Tree())
        Tree()->setFocus();
}

void CServerPropWnd::resizeEvent(QResizeEvent*)
{
    if (sheet_)
        sheet_->ResizeSheet(size());
}

} // namespace twstatus
