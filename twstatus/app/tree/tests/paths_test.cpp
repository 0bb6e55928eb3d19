/*
 * Follows typed paths through the tree and edits its items by hand. An edit test moves the current
 * row, has UpdateSelectionRecord bring the selection in line with it, and then adds, renames or
 * deletes at that place without passing an item. Two tests stand apart: one reads the lines as an
 * outside test tool would, and the last copies option entries without a tree.
 */
#include "standins/twaide/twaide.h"
#include "twstatus/app/tree/tests/network_tree_test.h"

using namespace twstatus;
using outline::Check;

namespace {

using TreePaths = NetworkTreeTest;

TEST_F(TreePaths, APathIsFollowedOnItsOwnServerAsFarAsItLeads)
{
    site::AddServer("FS2").InstallProduct().RunEngine().LogIn();
    site::AddServer("FS3").InstallProduct().RunEngine();
    Create(kCategoryServers, 0, "FS1/SYS:\\TARNWELL\\NLM");
    EXPECT_EQ(SelectedPlace(), "Tarnwell Servers\\FS1\\SYS:\\TARNWELL\\NLM");
    // The map runs through its keys in sorted order, FS2 first and the path with \\fs2 last, not
    // as written here. NONE: stops at the server, the missing NEW\DEEP is kept with its backslash
    // filled in, and the unknown FS9 leaves an empty path.
    for (const auto& [path, reached] : std::map<std::string, std::string>{
             {"FS2/SYS:\\TARNWELL\\NLM", "FS2/SYS:\\TARNWELL\\NLM"},
             {"\\\\fs2\\sys\\public", "FS2/SYS:\\PUBLIC"},
             {"FS2/SYS:NEW\\DEEP", "FS2/SYS:\\NEW\\DEEP"},
             {"FS2/NONE:\\X", "FS2"},
             {"FS2", "FS2"},
             {"FS3/SYS:\\DATA", "FS3/SYS:\\DATA"},
             {"FS9/SYS:", ""},
         }) {
        tree->SetCurrentPath(path);
        tree->GoToCollectedPath();
        EXPECT_EQ(tree->Selection().currentPath, reached) << path;
    }
    // The one request is for FS3; it is refused, yet that path stays as typed.
    EXPECT_EQ(Told(), "login");
    EXPECT_EQ(tree->SelectTreePath({"Nowhere"}, {TreeNodeKind::ServerCategory}), std::nullopt);
}

TEST_F(TreePaths, ALocalPathStartsAtThisWorkstationWhereThatIsARoot)
{
    Create(kCategoryLocalMachine, kOptionLocalRoot | kOptionLocalDrivesText);
    tree->SetCurrentPath("C:\\WINDOWS");
    tree->SelectLocalPath();
    EXPECT_EQ(SelectedPlace(), "Local Drives\\C:\\WINDOWS");
}

TEST_F(TreePaths, ItemsAreAddedRenamedAndDeletedByHand)
{
    Create(kCategoryServers, 0, "FS1/SYS:\\TARNWELL");
    tree->ExpandSelected();
    tree->SetItemSelState(tree->RowOf(&Item("NLM")), Check::On);
    EXPECT_EQ(tree->AddItemByKind(TreeNodeKind::Directory, "EXTRA")->m_nSelState, Check::On);
    EXPECT_EQ(tree->AddItemByKind(TreeNodeKind::Network, "XYZ"), nullptr);
    EXPECT_EQ(Children(&Item("TARNWELL")), "DATABASE|EXTRA|NLM");

    tree->SetCurrentRow(tree->RowOf(&Item("EXTRA")));
    tree->UpdateSelectionRecord();
    tree->RenameResolvedItem("FRESH");
    EXPECT_EQ(Children(&Item("TARNWELL")), "DATABASE|FRESH|NLM");
    tree->DeleteResolvedItem();
    EXPECT_EQ(Children(&Item("TARNWELL")), "DATABASE|NLM");
    // After the deletion the item before it is resolved, not NLM behind it.
    EXPECT_EQ(tree->Selection().resolvedItem, &Item("DATABASE"));
}

TEST_F(TreePaths, WhatCannotBeOpenedHasNoExpandBoxHoweverItWasAdded)
{
    Create(kCategoryServers, 0, "FS1/SYS:");
    EXPECT_TRUE(tree->AddItemByKind(TreeNodeKind::File, "A.TXT")->Has(outline::kNoExpandBox));

    Create(kCategoryServers);
    // The category has depth 0 and FS1 depth 1, so at a limit of 1 FS1 cannot open.
    tree->SetDepthLimit(1);
    tree->SetItemSelState(0, Check::On);
    ASSERT_EQ(tree->FillCheckedCategories(), 1);
    EXPECT_TRUE(tree->FindItemByText("FS1", TreeNodeKind::Server).item->Has(outline::kNoExpandBox));
}

TEST_F(TreePaths, AnAddedWorkstationGetsAWholeAddressAndKeepsItThroughABadRename)
{
    Create(kCategoryNetworks);
    CTreeItem* network = tree->AddItemByKind(TreeNodeKind::Network, "b2");
    tree->SetCurrentRow(tree->RowOf(network));
    tree->UpdateSelectionRecord();
    CTreeItem* workstation = tree->AddItemByKind(TreeNodeKind::NetworkWorkstation, "1a");
    // Short parts are filled with zeros in front, b2 to eight digits and 1a to twelve.
    EXPECT_EQ(RecordOf(*workstation)->second, "000000B2-00000000001A");
    tree->SetCurrentRow(tree->RowOf(workstation));
    tree->UpdateSelectionRecord();
    tree->RenameResolvedItem("no address");
    EXPECT_EQ(Children(network), "00000000001A");
}

TEST_F(TreePaths, ATestToolReadsTheLinesWhileTheWindowLives)
{
    twaide::SetPresent(true);
    Create(kCategoryServers, 0, "FS1");
    // The tool has to be present just while the window is created; the window goes on answering
    // after that.
    twaide::SetPresent(false);
    EXPECT_EQ(twaide::Call("TreeDiskList", "QAPGetText")->join('|'), "Tarnwell Servers|FS1");
    // Lines count from 1: 2 is the selected FS1 and 3 lies past the end.
    EXPECT_EQ(twaide::Call("TreeDiskList", "QAPGetItemText", 2), twaide::Call("TreeDiskList", "QAPGetSelText"));
    EXPECT_TRUE(twaide::Call("TreeDiskList", "QAPGetItemText", 3)->front().startsWith("ERROR"));
    tree.reset();
    EXPECT_FALSE(twaide::Call("TreeDiskList", "QAPTest"));
}

TEST(NodeRecords, OptionEntriesCopyTheBlocksThatTheyOwn)
{
    std::vector<OptionEntry> entries;
    for (std::uint16_t kind = 1; kind <= 6; ++kind)
        entries.push_back({kind, std::make_shared<base::Bytes>(1, kind)});
    std::vector<int> copied;
    for (const OptionEntry& copy : CopyOptionEntries(entries)) {
        EXPECT_EQ(copy.data->front(), copy.kind);
        // Kinds run from 1 in order, so kind 2 is at entries[1]. A different pointer shows a new
        // block; kinds 1, 4 and 5 share theirs with the source.
        if (copy.data != entries[copy.kind - 1].data)
            copied.push_back(copy.kind);
    }
    EXPECT_THAT(copied, testing::ElementsAre(2, 3, 6));
}

} // namespace
