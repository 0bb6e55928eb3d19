// Listing 10,000 jobs should cost at most 12 times listing 1,000, and at most 3 times reading both files of each.

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/base/locations.h"
#include "platform/dos/files.h"
#include "standins/twdlgs5/writer/job_log.h"
#include "twstatus/app/jobs/job_view.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>

namespace twstatus {
namespace {

using namespace twdlgs5;

// The files are written just before they are listed, so they are at most a day old by date and the
// listing deletes none of them. The row count can therefore match.
constexpr int kDeletePeriod = 7;
constexpr std::string_view kStatusDirectory = "SYS:TARNWELL\\STATUS";

/// The process's site while it lives: FS1, with so many jobs.
class SiteWithJobs {
public:
    // Both members are initialised before this body runs, so `before_` already holds the earlier
    // site when the variable is pointed at the new directory.
    explicit SiteWithJobs(std::int64_t count)
    {
        qputenv("TARNWELL_SITE", directory_.path().toLocal8Bit());
        const site::Server fs1 = site::AddServer("FS1").InstallProduct().AddDirectory(kStatusDirectory).LogIn();
        const base::HostPath status = fs1.Locate(kStatusDirectory);
        const std::string time = TimeText(base::Now());
        JobLog log({.startTime = time, .finishTime = time});
        log.Add(Plain("Job started.")).Add({{.nodeName = "FS1/SYS"}, {Plain("The session has ended.")}});
        // Not through `Store`, which would wait for the disk after each file.
        for (log.job.jobId = 1; log.job.jobId <= count; ++log.job.jobId) {
            // The record's own id is the loop counter: a count of 1,000 gives 1.STS and 1.NDX up
            // to 1000.STS and 1000.NDX.
            std::ofstream(status / base::Format("%lu.STS", log.job.jobId)) << log.StatusContent();
            std::ofstream(status / base::Format("%lu.NDX", log.job.jobId)) << log.IndexContent();
        }
    }
    ~SiteWithJobs() { qputenv("TARNWELL_SITE", before_.c_str()); }

private:
    base::HostPath before_ = base::SiteDirectory();
    QTemporaryDir directory_;
};

void ListJobs(benchmark::State& state)
{
    const SiteWithJobs site(state.range());
    // Building the site stays outside the measured loop. Each pass makes a new view, so no rows
    // carry over from the pass before.
    for (auto _ : state) {
        CJobView view(nullptr);
        view.show();
        view.LoadServerJobs("FS1", kDeletePeriod);
        QApplication::processEvents();
        if (view.RowCount() != state.range())
            state.SkipWithError("not every job was listed");
    }
}
BENCHMARK(ListJobs)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void ReadJobFiles(benchmark::State& state)
{
    const SiteWithJobs site(state.range());
    // With this prefix the first path becomes FS1/SYS:TARNWELL\STATUS\1, to which the extensions
    // are added.
    const std::string directory = "FS1/" + std::string(kStatusDirectory) + '\\';
    for (auto _ : state) {
        for (int id = 1; id <= state.range(); ++id) {
            const std::string path = directory + std::to_string(id);
            if (!dos::ReadFile(path + ".STS") || !dos::ReadFile(path + ".NDX"))
                state.SkipWithError("a file was not read");
        }
    }
}
BENCHMARK(ReadJobFiles)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace twstatus
