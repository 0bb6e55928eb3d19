// How long a program takes from its start until it has shown its window and first waits for the operator, and the
// most memory that it has used by then.

#include "platform/base/locations.h"
#include "standins/demo/demo.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Any shorter pause is a wait for the disk or for another thread.
constexpr auto kPauseThatMeansIdle = 30ms;

std::string StatusField(qint64 process, std::string_view name)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string field, value; status >> field;) {
        if (field == name && status >> value)
            return value;
    }
    return {};
}

/// Returns the moment at which it was last seen working.
Clock::time_point AwaitIdle(qint64 process)
{
    Clock::time_point working = Clock::now();
    while (Clock::now() - working < kPauseThatMeansIdle) {
        if (const std::string state = StatusField(process, "State:"); state == "R" || state == "D")
            working = Clock::now();
        std::this_thread::sleep_for(200us);
    }
    return working;
}

void StartUp(benchmark::State& state, const char* program, const QStringList& arguments)
{
    const QTemporaryDir site;
    qputenv("TARNWELL_SITE", site.path().toLocal8Bit());
    demo::BuildSite();
    for (auto _ : state) {
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        const Clock::time_point start = Clock::now();
        process.start(QString::fromStdString(base::ProgramDirectory() / program), arguments);
        process.waitForStarted();
        state.SetIterationTime(std::chrono::duration<double>(AwaitIdle(process.processId()) - start).count());
        const std::string peak = StatusField(process.processId(), "VmHWM:");
        if (peak.empty()) {
            state.SkipWithError("the program did not stay up");
            break;
        }
        state.counters["peak_MB"] = std::stod(peak) / 1024;
        process.kill();
        process.waitForFinished();
    }
}

void Timed(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StartUp, bare_window, "../bench/bare_window", {})->Apply(Timed);
BENCHMARK_CAPTURE(StartUp, unitdesk, "unitdesk", {"-d"})->Apply(Timed);
BENCHMARK_CAPTURE(StartUp, twstatus, "twstatus", {})->Apply(Timed);

} // namespace
