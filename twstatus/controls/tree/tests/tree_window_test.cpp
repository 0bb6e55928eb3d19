/*
 * Runs the tree control inside a shown owner window, with hooks that supply children, refuse one
 * check and record which items are freed. The tests name items by line number and compare the
 * visible lines as one string, so each expansion or insertion shifts the numbers used after it.
 */
#include "testing/operator/operator_test.h"
#include "twstatus/controls/tree/tree_window.h"

using namespace twstatus;
using namespace outline;
using testing::ElementsAre;

namespace {

constexpr int kTreeId = 7;

class TreeWindow : public twtest::OperatorTest {
protected:
    TreeWindow()
    {
        tree->CreateTreeWnd(kTreeCheckBoxes, {0, 0, 260, 405}, &owner, kTreeId);
        // Item "c" is the one whose check state cannot be changed.
        ui::Handle<WM_TREESELCHANGING>(tree, [](const auto& hook) { return hook.item->m_csText != "c"; });
        // The comma expression notes the text and then answers false, so the tree frees the item's
        // data blocks.
        ui::Handle<WM_TREEFREEITEM>(tree, [this](const auto& hook) { return freed << hook.item->m_csText, false; });
        ui::Handle<WM_TREEEXPAND>(tree, [this](const WM_TREEEXPAND& hook) {
            // Expanding "a" with a `childCount` of 2 adds "a1" and "a2"; with 0 nothing is added
            // and the answer refuses the expansion.
            for (int child = 1; child <= childCount; ++child)
                tree->AddTreeItem(hook.item, {.text = hook.item->m_csText.toStdString() + std::to_string(child)});
            return childCount;
        });
        for (const char* root : {"b", "a", "c"})
            tree->AddTreeItem(nullptr, {.text = root});
        // Adding items gives them no rows. This call with a null item builds the rows, here "a b
        // c".
        tree->ExpandBranch(0, nullptr);
        user.Show(&owner);
    }

    QString Lines() { return twtest::Window(&owner).Items(kTreeId).join(' '); }
    CTreeItem* Line(int line) const { return tree->GetTreeItem(line); }
    int Expand(int line) { return tree->ExpandBranch(line, Line(line)); }
    void Key(Qt::Key key)
    {
        user.Do([&] { QTest::keyClick(tree, key); });
    }

    int childCount = 2;
    // Declared before `owner` and so destroyed after it, because the free hook still writes here
    // while the tree is being destroyed.
    QStringList freed;
    QWidget owner;
    CTreeWnd* tree = new CTreeWnd;
};

TEST_F(TreeWindow, SortsByTypeThenShownTextUnlessSortingIsOff)
{
    const auto duplicate = tree->AddTreeItem(nullptr, {.text = "b"});
    EXPECT_FALSE(duplicate.added);
    EXPECT_EQ(duplicate.item, Line(1));
    EXPECT_THAT(freed, ElementsAre("b"));
    // In the OEM set 0x8E is "Ä". Type 1 puts the item behind every item of type 0, whatever its
    // text.
    tree->AddTreeItem(nullptr, {.type = 1, .text = "\x8Erger"});
    tree->AddTreeItem(nullptr, {.text = "z", .displayText = "bb"});
    CTreeWnd::SetTreeSortMode(false);
    // With sorting off no duplicate is looked for, so a second "a" goes to the end.
    tree->AddTreeItem(nullptr, {.text = "a"});
    tree->ExpandBranch(0, nullptr);
    EXPECT_EQ(Lines(), "a b bb c Ärger a");
}

TEST_F(TreeWindow, ExpansionNeedsTheHooksConsentAndAnItemThatExpands)
{
    EXPECT_EQ(Expand(0), 2);
    EXPECT_EQ(tree->InsertTreeItem(1, 0, {.flags = kHasRow, .text = "a15"}), 2);
    // Without `kHasRow` the item joins the tree but gets no line, hence 0.
    EXPECT_EQ(tree->InsertTreeItem(1, 0, {.text = "hidden"}), 0);
    EXPECT_EQ(tree->InsertTreeItem(1, 99, {}), CTreeWnd::kNoLine);
    Line(4)->Set(kNeverExpands, true);
    EXPECT_EQ(Expand(4), 0);
    childCount = 0;
    EXPECT_EQ(Expand(5), 0);
    EXPECT_FALSE(Line(5)->IsExpanded());
    EXPECT_EQ(Lines(), "a a1 a15 a2 b c");
}

TEST_F(TreeWindow, CollapseFreesDeepestFirstAndSparesTheAncestorsOfWhatIsKept)
{
    Expand(0);
    Expand(2);
    Expand(1);
    Line(2)->Set(kKeepOnCollapse, true);
    tree->CollapseBranch(0, Line(0));
    EXPECT_THAT(freed, ElementsAre("a22", "a21", "a2", "a12"));
    EXPECT_EQ(Lines(), "a b c");
    EXPECT_EQ(tree->ItemList().GetCount(), 5);
    // The hook adds "a1" again, which is a duplicate of the kept one, so it appears once.
    Expand(0);
    EXPECT_EQ(Lines(), "a a1 a2 b c");
}

TEST_F(TreeWindow, ChecksSpreadUnlessTheHookRefuses)
{
    Expand(0);
    for (const int line : {1, 2, 4})
        tree->SetItemSelState(line, Check::On);
    // "a" is only partly checked although both of its children are on.
    EXPECT_EQ(Line(0)->m_nSelState, Check::Partly);
    EXPECT_EQ(Line(4)->m_nSelState, Check::Off);
    tree->SetCurrentRow(0);
    // Space turns a partly checked item on; the next press turns it off, and its children with it.
    Key(Qt::Key_Space);
    EXPECT_EQ(Line(0)->m_nSelState, Check::On);
    Key(Qt::Key_Space);
    EXPECT_EQ(Line(0)->CountChildren(Check::On), 0);
    tree->SetItemSelState(1, Check::On);
    user.Settle();
}

TEST_F(TreeWindow, ABranchTooLongForTheWindowScrollsToItsTop)
{
    childCount = 40;
    Expand(0);
    childCount = 25;
    Expand(30);
    user.Settle();
    EXPECT_EQ(tree->RowAt({50, 1}), 30);
}

TEST_F(TreeWindow, Keys)
{
    QStringList heard;
    ui::Handle<LBN_SELCHANGE>(&owner, [&](const auto& message) { heard << QString::number(message.controlId); });
    ui::Handle<WM_TREETABNEXT>(&owner, [&](const auto&) { heard << "next"; });
    ui::Handle<WM_TREETABPREV>(&owner, [&](const auto&) { heard << "previous"; });
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Tab, Qt::Key_Backtab})
        Key(key);
    EXPECT_THAT(heard, ElementsAre("7", "next", "previous"));
    // The first Return is swallowed and leaves "b" closed; the second expands it.
    tree->SkipNextEnter();
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), "a b c");
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), "a b b1 b2 c");
}

TEST_F(TreeWindow, SpaceChecksEvenWhenTheKeyBeforeItIsStillDown)
{
    tree->SetCurrentRow(0);
    user.Do([&] {
        QTest::keyPress(tree, Qt::Key_Down);
        QTest::keyPress(tree, Qt::Key_Space);
        // Releasing Down while Space is held must not cancel the check on the row that Down moved
        // to.
        QTest::keyRelease(tree, Qt::Key_Down);
        QTest::keyRelease(tree, Qt::Key_Space);
    });
    EXPECT_EQ(Line(1)->m_nSelState, Check::On);
}

TEST_F(TreeWindow, AppendsAndDeletes)
{
    Expand(0);
    Expand(1);
    tree->AppendTreeItem(5, 1, 0, {.text = "a0"});
    tree->AppendTreeItem(7, 1, 6, {.text = "b1"});
    tree->AppendTreeItem(0, 0, 0, {.text = "first"});
    EXPECT_EQ(Lines(), "first a a1 a11 a12 a2 a0 b b1 c");
    tree->DeleteTreeItem(8);
    EXPECT_FALSE(Line(7)->IsExpanded());
    tree->DeleteTreeItem(1);
    tree->DeleteTreeItem(0);
    EXPECT_EQ(Lines(), "b c");
}

TEST_F(TreeWindow, SharedDataAreFreedOnceAndTheHookFiresDuringDestruction)
{
    int deletions = 0;
    // The deleter frees nothing; it counts its calls in the variable that the pointer points to.
    std::unique_ptr<int, void (*)(int*)> block(&deletions, [](int* count) { ++*count; });
    const CTreeItem* original = tree->AddTreeItem(nullptr, {.text = "d", .data = std::move(block)}).item;
    EXPECT_EQ(tree->AppendItemCopy(*original)->m_pvData.As<int>(), &deletions);
    delete tree;
    EXPECT_THAT(freed, ElementsAre("a", "b", "c", "d", "d"));
    EXPECT_EQ(deletions, 1);
}

TEST_F(TreeWindow, SearchesByLevelAndText)
{
    Expand(0);
    Expand(1);
    ASSERT_EQ(Lines(), "a a1 a11 a12 a2 b c");
    EXPECT_EQ(tree->FindSubtreeEnd(nullptr, 0), Line(4));
    EXPECT_EQ(tree->FindSubtreeEndLine(1, 1), 3);
    EXPECT_EQ(tree->GetSiblingPos(Line(1), 1, 1), Line(4));
    EXPECT_EQ(tree->FindSiblingLine(1, 5, 1), 5);
    EXPECT_EQ(tree->FindPrevAtLevel(Line(4), 1), Line(1));
    EXPECT_EQ(tree->FindLineByText(3, "a1"), 3);
    EXPECT_EQ(tree->FindLineByText(0, "B"), CTreeWnd::kNoLine);
    CTreeItem* position = Line(5);
    EXPECT_EQ(tree->StepPosition(position, -2), Line(3));
    EXPECT_EQ(tree->StepPosition(position, 9), nullptr);
}

} // namespace
