/*
 * Times, with Google Benchmark, a full refill of an outline list and the change of a single row.
 * Each benchmark builds one `Scene` outside the timed loop, and each timed round ends with layout
 * and painting, so that work the list puts off counts in the round that caused it.
 */
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/support/res_library.h"

#include <benchmark/benchmark.h>

namespace unitdesk {
namespace {

/// The layout runs from a timer, and only then asks for the painting.
void LayOutAndPaint()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents();
}

/// A shown list with one expanded root.
struct Scene {
    Scene()
    {
        // Goes first, since the list's constructor loads its bitmaps.
        LoadResLibrary();
        list = new CImageOutlineList;
        list->Create(0, {0, 0, 300, 400}, &owner, 100);
        ui::Handle<WM_OL_EXPAND>(list, [](const auto&) { return true; });
        owner.show();
    }

    ~Scene() { FreeResLibrary(); }

    void Fill(int rows)
    {
        // Shares no factor with the row counts used, so the numbers come out shuffled but each
        // once: for 20 rows they run 0, 19, 18. A repeated text would be refused as a duplicate.
        constexpr int kScatter = 7919;
        list->DeleteAllItems();
        list->InsertItem(nullptr, {.flags = kAutoExpand, .text = "Changer"});
        // Opens the root too, through `kAutoExpand`; under a closed parent `AddItem` would make no
        // rows.
        list->ExpandItem(0, nullptr);
        for (int row = 0; row < rows; ++row)
            list->AddItem(1, 0, {.flags = outline::kHasRow, .text = QString("Slot %1").arg(row * kScatter % rows)});
        list->SetTopRow(0);
        LayOutAndPaint();
    }

    QWidget owner;
    CImageOutlineList* list;
};

void OutlineFill(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.Fill(static_cast<int>(state.range()));
}

void OutlineRepaintOneRow(benchmark::State& state)
{
    Scene scene;
    scene.Fill(static_cast<int>(state.range()));
    for (auto _ : state) {
        scene.list->RepaintItem(scene.list->GetItemAtRow(5));
        LayOutAndPaint();
    }
}

void OutlineReplaceOneRow(benchmark::State& state)
{
    Scene scene;
    scene.Fill(static_cast<int>(state.range()));
    for (auto _ : state) {
        // Copied before the item goes; the same text then sorts back into row 5.
        const OutlineFields fields = scene.list->GetItemAtRow(5)->Fields();
        scene.list->DeleteItemRow(5);
        scene.list->AddItem(1, 0, fields);
        LayOutAndPaint();
    }
}

BENCHMARK(OutlineFill)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(OutlineRepaintOneRow)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OutlineReplaceOneRow)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace unitdesk
