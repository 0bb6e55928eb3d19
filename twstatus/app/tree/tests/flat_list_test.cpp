/*
 * Fills a flat list of file servers from the site and checks its starting checks, its depth limit
 * and its dealings with the owner window. The owner is asked before a change and may refuse it,
 * and is told of changes that went through. A reload works the checks out again from the logins.
 */
#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "twstatus/app/tree/tree_disk_window.h"

using namespace twstatus;
using outline::Check;

namespace {

using ServerList = twtest::OperatorTest;

TEST_F(ServerList, HoldsTheServersLoggedInToCheckedAndAsksItsOwnerBeforeAChange)
{
    site::AddServer("FS2").LogIn();
    site::AddServer("FS1").LogIn();
    const site::Server fs3 = site::AddServer("FS3").Attach();
    QWidget owner;
    QStringList changed;
    ui::Handle<WM_TREECHECKING>(&owner, [](const auto& message) { return message.item->m_csText != "FS1"; });
    ui::Handle<WM_TREECHECKED>(&owner, [&](const auto& message) { changed << message.item->m_csText; });

    auto* tree = new CTreeDiskWnd("FS1", kOptionLoggedInOnly);
    tree->SetDepthLimit(0);
    tree->CreateTreeDisk(kTreeCheckBoxes, {0, 0, 200, 120}, &owner, kCategoryFlatList | kCategoryFileServers, 1);
    user.Show(&owner);
    EXPECT_EQ(twtest::Window(&owner).Items(1).join(' '), "FS1 FS2");
    EXPECT_TRUE(tree->GetTreeItem(0)->Has(outline::kNoExpandBox));
    EXPECT_EQ(tree->ExpandBranch(0, tree->GetTreeItem(0)), 0);

    // The owner refuses this for FS1, so row 0 keeps its check and adds no notice.
    tree->SetItemSelState(0, Check::Off);
    tree->SetItemSelState(1, Check::Off);
    EXPECT_EQ(tree->GetTreeItem(0)->m_nSelState, Check::On);
    EXPECT_EQ(tree->GetTreeItem(1)->m_nSelState, Check::Off);
    EXPECT_EQ(changed.join(' '), "FS2 FS2");

    fs3.LogIn();
    tree->ReloadTree();
    EXPECT_EQ(twtest::Window(&owner).Items(1).join(' '), "FS1 FS2 FS3");
    // The reload undoes the uncheck of FS2, which is still logged in.
    EXPECT_EQ(tree->GetTreeItem(1)->m_nSelState, Check::On);
}

} // namespace
