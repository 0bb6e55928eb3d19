// Opening a server's directory of 800 entries and one of 8,000: the second should cost at most 15 times the first.

#include "standins/site/builder.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/tree/tree_disk_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fstream>

namespace twstatus {
namespace {

void ExpandDirectory(benchmark::State& state)
{
    const auto entries = static_cast<int>(state.range(0));
    const QTemporaryDir directory;
    // Has to be set before the first server is added, so that the site is built in the temporary
    // directory.
    qputenv("TARNWELL_SITE", directory.path().toLocal8Bit());
    const auto big =
        site::AddServer("FS1").InstallProduct().RunEngine().LogIn().AddDirectory("SYS:BIG").Locate("SYS:BIG");
    for (int entry = 0; entry < entries; ++entry)
        std::ofstream(big / ("F" + std::to_string(entry) + ".DAT"));
    // The limit lies above the larger run's 8,000 entries, so that neither listing is cut off.
    site::AddLocalFile("C:\\WINDOWS\\BENCH.INI", "[Browser]\r\nLimit=20000\r\n");
    twnet::NWSETTWFILEINI("C:\\WINDOWS\\BENCH.INI");

    QWidget owner;
    CTreeDiskWnd tree("FS1", kOptionFiles, "FS1/SYS:\\BIG");
    tree.CreateTreeDisk(kTreeCheckBoxes, {0, 0, 300, 400}, &owner, kCategoryServers, 1);
    owner.show();
    // Fetched once for the whole loop: expanding and collapsing change the item's children, not
    // the item.
    const CTreeItem* item = tree.GetTreeItem(tree.CurrentRow());
    for (auto _ : state) {
        tree.ExpandSelected();
        // Handling the events is part of the measured time, so work that the expansion leaves to
        // the event loop counts too.
        QApplication::processEvents();

        // Checking and collapsing are not measured. After SkipWithError the loop has to be left by
        // hand.
        state.PauseTiming();
        if (!item || item->m_nChildren != entries) {
            state.SkipWithError("the directory was not listed whole");
            break;
        }
        tree.CollapseSelected();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    twnet::ResetStoredNames();
}
BENCHMARK(ExpandDirectory)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace twstatus
