/*
 * Measures how the time to show a changer, and to handle an event for one of its slots, grows with
 * the number of slots. A scene sets up two tape servers, starts the program on them and drives its
 * window as the benchmarks ask. Each step ends by handling all pending events, so that replies and
 * painting are part of what is timed.
 */
#include "standins/site/builder.h"
#include "standins/tapelink/control.h"
#include "standins/tapeserver/setup.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/server_window.h"
#include "unitdesk/shell/ud_app.h"
#include "unitdesk/shell/views/browser.h"

#include "platform/ui/controls.h"

#include <benchmark/benchmark.h>

namespace unitdesk {
namespace {

constexpr std::uint8_t kChanger = 1;
/// Below the adapter's.
constexpr int kChangerRow = 1;
/// Its row is on the screen.
constexpr std::uint32_t kChangedSlot = 5;

// Repeats until a pass finds nothing to handle, since handling one event can raise others.
void HandleRepliesAndPaint()
{
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
    QApplication::sendPostedEvents();
}

/// The program on a site of its own: server BIG has one full changer, and server BARE has nothing.
class Scene {
public:
    explicit Scene(std::uint32_t slotCount) : slotCount_(slotCount)
    {
        // The program object exists already, as a member, but InitInstance runs only after the
        // site is named and both servers are filled.
        qputenv("TARNWELL_SITE", site_.path().toLocal8Bit());
        site::AddServer("BARE").RunTapeServer().LogIn();
        site::AddServer("BIG").RunTapeServer().LogIn();
        tapeserver::Setup setup("BIG");
        setup.AddAdapter(0).AddChanger({.number = kChanger, .slotCount = slotCount});
        for (std::uint32_t slot = 0; slot < slotCount; ++slot)
            setup.Put({kChanger, slot}, {.name = "TAPE" + std::to_string(slot), .id = slot + 1});
        app_.InitInstance();
        HandleRepliesAndPaint();
    }

    ~Scene() { app_.ExitInstance(); }

    void SwitchTo(const std::string& server)
    {
        Window().ServerBar().SelectServerName(server);
        Window().SwitchServer();
        HandleRepliesAndPaint();
    }

    /// False when a medium has no row.
    bool ShowChanger()
    {
        SwitchTo("BIG");
        auto& tree = dynamic_cast<COutlineList&>(*ui::FindControl(&Window().Browser(), CTSBrowser::kListControl));
        // The rows of the media exist only once the changer is expanded.
        tree.ExpandItem(kChangerRow, tree.GetItemAtRow(kChangerRow));
        HandleRepliesAndPaint();
        // The rows of the adapter and the changer come on top of the slots: 200 slots make 202
        // rows. The comparison is safe between signed and unsigned numbers.
        return std::cmp_equal(tree.RowCount(), kChangerRow + 1 + slotCount_);
    }

private:
    CTSMDIChildWnd& Window() const { return dynamic_cast<CTSMDIChildWnd&>(*app_.MainFrame().ActiveChild()); }

    std::uint32_t slotCount_;
    QTemporaryDir site_;
    CUDApp app_{{"-d"}};
};

// Renames the medium on the server and takes the resulting events away, so that a benchmark can
// raise them itself when it wants.
std::vector<tape::Event> RenameMedium(const std::string& name)
{
    return tapeserver::Setup("BIG").Put({kChanger, kChangedSlot}, {.name = name, .id = 1}).TakeEvents();
}

/// Ten times the slots may cost fifteen times as much.
void ServerWindowShowChanger(benchmark::State& state)
{
    Scene scene(static_cast<std::uint32_t>(state.range()));
    for (auto _ : state) {
        if (!scene.ShowChanger()) {
            state.SkipWithError("the changer is not fully shown");
            // The library requires leaving the loop by hand after an error is reported inside it.
            break;
        }
        // Going back to the empty server is not timed; it makes sure that each round shows the
        // changer anew.
        state.PauseTiming();
        scene.SwitchTo("BARE");
        state.ResumeTiming();
    }
}

/// A hundred times the slots may cost five times as much.
void ServerWindowSlotEvent(benchmark::State& state)
{
    Scene scene(static_cast<std::uint32_t>(state.range()));
    // No return is needed: after an error reported before the loop, the loop runs no rounds.
    if (!scene.ShowChanger())
        state.SkipWithError("the changer is not fully shown");
    // Two sets of events with different names take turns, so each round really changes the name.
    // They are made before the loop, to keep their cost out of the timing.
    std::vector<tape::Event> next = RenameMedium("ODD");
    std::vector<tape::Event> afterNext = RenameMedium("EVEN");
    for (auto _ : state) {
        tapelink::RaiseEvents("BIG", next);
        HandleRepliesAndPaint();
        std::swap(next, afterNext);
    }
}

// The arguments lie a factor of ten apart here and a hundred below, as the limits stated above the
// functions assume.
BENCHMARK(ServerWindowShowChanger)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ServerWindowSlotEvent)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace unitdesk
