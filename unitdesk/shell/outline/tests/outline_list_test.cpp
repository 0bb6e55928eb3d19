/*
 * Drives a real list in a window with clicks and keys and checks the rows, states, notifications
 * and data deletions that follow. The fixture plays the owner: its handlers allow check changes
 * and add children from a map when a row opens, refusing rows whose text has no entry. A test
 * calls `Open` to create the list, add the roots and show the window; a handler that the first
 * insertions need, such as a comparison, goes in before that.
 */
#include "testing/operator/operator_test.h"
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/support/res_library.h"

using namespace unitdesk;
using namespace outline;
using testing::ElementsAre;

namespace {

constexpr int kListId = 100;
constexpr int kBoxX = 8, kRootCheckX = 40, kTextX = 150;

class OutlineList : public twtest::OperatorTest {
protected:
    OutlineList()
    {
        LoadResLibrary();
        list = new CImageOutlineList;
        ui::Handle<LBN_SELCHANGE>(&owner, [this](const auto& message) { notified.push_back(message.controlId); });
        ui::Handle<WM_OL_CHECKQUERY>(list, [](const auto&) { return true; });
        ui::Handle<WM_OL_EXPAND>(list, [this](const WM_OL_EXPAND& message) {
            const auto found = children.find(message.item->m_csText);
            if (found == children.end())
                return false;
            // These children carry no `kHasRow`, so they get their rows from `ExpandItem` once
            // this handler has answered.
            for (const OutlineFields& child : found->second)
                list->AddItem(message.item->m_nLevel + 1, message.row, child);
            return true;
        });
    }

    ~OutlineList() override { FreeResLibrary(); }

    void Open(std::uint32_t style, const QStringList& roots)
    {
        list->Create(style, {0, 0, 260, 205}, &owner, kListId);
        for (const QString& root : roots)
            list->AddItem(0, 0, {.text = root});
        list->ExpandItem(0, nullptr);
        user.Show(&owner);
    }

    QString Rows() { return twtest::Window(&owner).Items(kListId).join(' '); }
    QPoint At(int row, int x) const { return {x, list->RowRect(row).center().y()}; }
    void Click(int row, int x)
    {
        user.Do([&] { twtest::ClickAt(list->viewport(), At(row, x)); });
    }
    void Key(Qt::Key key)
    {
        user.Do([&] { QTest::keyClick(list, key); });
    }
    int Expand(int row) { return list->ExpandItem(row, list->GetItemAtRow(row)); }
    Check StateOf(int row) const { return list->GetItemAtRow(row)->m_nSelState; }

    // "a2" stands before "a1" so that the rows prove the sorting. Opening "a" adds three rows:
    // "a1", its "leaf" through `kAutoExpand`, and "a2".
    std::map<QString, std::vector<OutlineFields>> children{
        {"a", {{.text = "a2"}, {.flags = kAutoExpand, .text = "a1"}}},
        {"a1", {{.flags = kNoExpandBox, .text = "leaf"}}}};
    std::vector<int> notified;
    QWidget owner;
    CImageOutlineList* list;
};

TEST_F(OutlineList, SortsByUnsignedKeyThenTextAndRefusesDuplicates)
{
    Open(0, {});
    // As a signed 16-bit number 0xFFFF would be -1 and sort first; the expected order has it last.
    list->InsertItem(nullptr, {.key = 0xFFFF, .text = "a"});
    const auto first = list->InsertItem(nullptr, {.key = 1, .text = "c"});
    list->InsertItem(nullptr, {.key = 1, .text = "b"});
    const auto again = list->InsertItem(nullptr, {.key = 1, .text = "c"});
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(again.item, first.item);
    EXPECT_EQ(list->FindItem(nullptr, 1, "c"), first.item);
    EXPECT_EQ(list->FindItem(nullptr, 2, "c"), nullptr);
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(list->ExpandItem(0, nullptr), 3);
    EXPECT_EQ(Rows(), "b c a");
}

TEST_F(OutlineList, TheOwnerMayOrderSiblings)
{
    // The operands are swapped, so the order is descending. Set before `Open`, whose insertions
    // already compare.
    ui::Handle<WM_OL_COMPARE>(list,
                              [](const auto& pair) { return pair.sibling->m_csText.compare(pair.item->m_csText); });
    Open(kOutlineOwnerCompare, {"b", "a", "c"});
    EXPECT_EQ(Rows(), "c b a");
}

TEST_F(OutlineList, OpensAndClosesByBoxDoubleClickAndEnter)
{
    Open(0, {"a", "b"});
    Click(1, kBoxX);
    EXPECT_FALSE(list->GetItemAtRow(1)->IsExpanded());
    Click(0, kBoxX);
    EXPECT_EQ(Rows(), "a a1 leaf a2 b");
    Key(Qt::Key_Return);
    // Only the two roots are left: closing dropped "a1", "leaf" and "a2".
    EXPECT_EQ(list->ItemList().GetCount(), 2);
    // A double click here leaves the closed root closed; the next one, on the text, opens it.
    user.Do([&] { twtest::DoubleClickAt(list->viewport(), At(0, kRootCheckX)); });
    EXPECT_EQ(Rows(), "a b");
    user.Do([&] { twtest::DoubleClickAt(list->viewport(), At(0, kTextX)); });
    // Already open: the children are refused as duplicates and have their rows, so none is added.
    EXPECT_EQ(Expand(0), 0);
    list->AddItem(1, 0, {.flags = kHasRow, .text = "a15"});
    EXPECT_EQ(Rows(), "a a1 leaf a15 a2 b");
}

TEST_F(OutlineList, ChecksSpreadAndKeepTheirItemsThroughACollapse)
{
    Open(kOutlineCheckBoxes, {"a", "b"});
    Click(0, kRootCheckX);
    EXPECT_EQ(Expand(0), 3);
    // The leaf was added after the click and took its state from its parent.
    EXPECT_EQ(StateOf(2), Check::On);
    Click(3, kTextX);
    Key(Qt::Key_Space);
    EXPECT_EQ(StateOf(0), Check::Partly);
    list->CollapseItem(0, list->GetItemAtRow(0));
    // One of the five items goes; with no checks set, the same collapse drops all three below "a".
    EXPECT_EQ(list->ItemList().GetCount(), 4);
    Expand(0);
    EXPECT_EQ(StateOf(3), Check::Off);
    list->SetItemCheck(3, Check::On);
    EXPECT_EQ(StateOf(0), Check::Partly);
    Click(2, kTextX);
}

TEST_F(OutlineList, TypingFindsTheNextRowAndNamesTheControl)
{
    Open(0, {"ant", "Bat", "bee"});
    Key(Qt::Key_B);
    EXPECT_EQ(list->CurrentRow(), kNoRow);
    list->SetCurrentRow(2);
    Key(Qt::Key_B);
    EXPECT_EQ(list->CurrentRow(), 1);
    Key(Qt::Key_A);
    Key(Qt::Key_A);
    Key(Qt::Key_Down);
    // Three of the five keys move the selection: the first B is ignored without a current row, and
    // the second A finds no other row. `SetCurrentRow` does not notify.
    EXPECT_THAT(notified, ElementsAre(kListId, kListId, kListId));
}

TEST_F(OutlineList, TheSelectionStaysOnItsItemAndGoesWithIt)
{
    Open(0, {"a", "b", "c"});
    list->SetCurrentRow(1);
    Expand(0);
    // Three rows came in above "b": 1 + 3 = 4. Deleting row 0 then takes four rows away and leads
    // back to 0.
    EXPECT_EQ(list->CurrentRow(), 4);
    list->DeleteItemRow(0);
    EXPECT_EQ(list->CurrentRow(), 0);
    list->DeleteItemAt(list->GetItemAtRow(0));
    list->DeleteItemRow(5);
    EXPECT_EQ(list->CurrentRow(), kNoRow);
    EXPECT_EQ(Rows(), "c");
    EXPECT_THAT(notified, ElementsAre());
}

TEST_F(OutlineList, DeletesOnlyTheDataThatAreItsOwn)
{
    Open(0, {});
    int dropped = 0, kept = 0, foreign = 0;
    const auto counted = [](int& deletions) {
        // The deleter counts instead of freeing, as the data are local variables.
        return std::unique_ptr<int, void (*)(int*)>(&deletions, [](int* n) { ++*n; });
    };
    ui::Handle<WM_OL_KEEPDATA>(list, [](const auto& message) { return message.item->m_csText == "kept"; });
    list->InsertItem(nullptr, {.text = "dropped", .data1 = counted(dropped), .data2 = counted(dropped)});
    list->InsertItem(nullptr, {.text = "kept", .data1 = counted(kept)});
    const auto lent = list->InsertItem(nullptr, {.flags = kForeignData, .text = "foreign", .data1 = counted(foreign)});
    EXPECT_THAT(list->ItemsWithData(&foreign), ElementsAre(lent.item));
    list->DeleteAllItems();
    EXPECT_THAT((std::array{dropped, kept, foreign}), ElementsAre(2, 0, 0));
    EXPECT_THAT(list->ItemsWithData(&foreign), ElementsAre());
}

TEST_F(OutlineList, SurvivesAnOwnerThatEmptiesItWhileAnswering)
{
    Open(0, {"a"});
    // The answer is true although the item is gone, so `ExpandItem` has to look again before it
    // touches the rows.
    ui::Handle<WM_OL_EXPAND>(list, [this](const auto&) { return list->DeleteAllItems(), true; });
    Click(0, kBoxX);
    EXPECT_EQ(Rows(), "");
}

TEST_F(OutlineList, HitTestsFollowSidewaysScrolling)
{
    Open(kOutlineCheckBoxes, {QString(80, 'w')});
    // Scrolled by 40 - 8 = 32, a click at 8 lands on the content at 40, where the check box is.
    list->horizontalScrollBar()->setValue(kRootCheckX - kBoxX);
    Click(0, kBoxX);
    EXPECT_EQ(StateOf(0), Check::On);
}

TEST_F(OutlineList, ADerivedListDrawsOnlyTheRowThatChanged)
{
    struct Recorder : COutlineList {
        void DrawItem(QPainter&, const RowPaint& row) const override { drawn.insert(row.row); }
        mutable std::set<int> drawn;
    };
    Open(0, {});
    // A local, so it is destroyed before the fixture's `owner` would delete it as a child.
    Recorder recorder;
    recorder.Create(0, {0, 0, 260, 205}, &owner, kListId + 1);
    for (int item = 0; item < 100; ++item)
        recorder.InsertItem(nullptr, {.text = QString::number(item)});
    recorder.ExpandItem(0, nullptr);
    user.Do([&] { recorder.show(); });
    // At 16 pixels or more a row, a height of 205 shows about 13 of the 100 rows.
    EXPECT_LT(recorder.drawn.size(), 15u);
    recorder.drawn.clear();
    recorder.RepaintItem(recorder.GetItemAtRow(5));
    QApplication::processEvents();
    EXPECT_THAT(recorder.drawn, ElementsAre(5));
}

} // namespace
