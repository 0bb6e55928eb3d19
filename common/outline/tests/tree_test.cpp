/*
 * Checks that the tree's walks, its sibling flags and counts, and the row model's bisection agree
 * on one order. The tests build a tree through `Insert` and `Erase`, then `ExpectOneOrder`
 * compares it with the depth-first list.
 */
#include "common/outline/row_model.h"
#include "common/outline/tree.h"
#include "testing/operator/operator_test.h"

#include <random>

using namespace outline;

namespace {

/// Pictures need an application with windows.
class OutlineTree : public twtest::OperatorTest {
protected:
    Item* Add(Item* parent, int index) { return tree.Insert(parent, index, std::make_shared<Item>()); }

    void ExpectOneOrder()
    {
        const auto all = tree.Descendants(nullptr);
        ASSERT_EQ(std::ssize(all), tree.Count());
        RowModel rows;
        // Going backwards, each item has to find its place in front of those already there.
        for (auto item = all.rbegin(); item != all.rend(); ++item)
            rows.Insert(rows.PlaceOf(**item), **item);
        for (int row = 0; row < rows.Count(); ++row) {
            const Item* item = all[row].get();
            ASSERT_EQ(rows.PlaceOf(*item), row);
            // Before the first row and after the last, both sides are null.
            ASSERT_EQ(tree.Previous(*item), rows.At(row - 1));
            ASSERT_EQ(tree.Next(*item), rows.At(row + 1));
            ASSERT_EQ(item->Has(kLastSibling), item == tree.ChildrenOf(item->m_posParent).back());
            ASSERT_EQ(item->m_nChildren, std::ssize(item->Children()));
        }
    }

    Tree tree;
};

TEST_F(OutlineTree, WalksAndRowsAgreeAfterAnyInsertionsAndRemovals)
{
    // A fixed seed repeats the same steps in each run.
    std::mt19937 random(7);
    for (int step = 0; step < 600; ++step) {
        const auto all = tree.Descendants(nullptr);
        Item* chosen = all.empty() || random() % 4 == 0 ? nullptr : all[random() % all.size()].get();
        if (chosen && random() % 8 == 0)
            tree.Erase(*chosen);
        else
            Add(chosen, random() % (tree.ChildrenOf(chosen).size() + 1));
    }
    ExpectOneOrder();
}

TEST_F(OutlineTree, KeepsItsOrderWhenOneGapIsFilledAgainAndAgain)
{
    Add(nullptr, 0);
    // Each item goes in right behind the first one and halves the same gap, so 200 of them use it
    // up several times and force `Rank` to renumber.
    for (int count = 0; count < 200; ++count)
        Add(nullptr, 1);
    ExpectOneOrder();
}

} // namespace
