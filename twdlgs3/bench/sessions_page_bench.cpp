// Opening a job's sheet on its Sessions page. 10,000 sessions should cost at most 12 times as much as 1,000.

#include "common/records/database.h"
#include "common/records/session_selection.h"
#include "standins/site/builder.h"
#include "standins/twdb/twdb.h"
#include "twdlgs3/sessions/session_list_page.h"
#include "twdlgs3/sheet/record_sheet.h"

#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

namespace twdlgs3 {
namespace {

constexpr std::uint32_t kJobId = 1;
// The server's name takes id 1, so the paths can start at 2.
constexpr records::ObjectId kServerNameId = 1;

/// Each session has a path of its own, and their numbers do not follow their ids.
bool StoreSessions(const base::HostPath& database, std::size_t count)
{
    // Session numbers have 16 bits, so a count above 65,535 would make them repeat.
    std::vector<std::uint16_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    // The fixed seed gives the same order on every run, which keeps the timings comparable.
    std::ranges::shuffle(numbers, std::mt19937(1));

    std::vector<records::ObjectRecord> names = {{.id = kServerNameId, .name = "FS1"}};
    std::vector<records::SessionRecord> sessions;
    for (const std::uint16_t number : numbers) {
        // Session 7, for example, gets the path "SYS:DATA7" under id 8. Adding the number to the
        // server's id keeps the two kinds of name apart.
        names.push_back({.id = kServerNameId + number, .name = "SYS:DATA" + std::to_string(number)});
        sessions.push_back({.jobId = kJobId,
                            .number = number,
                            .started = {{1996, 3, 1}, {21, 30}},
                            .kilobytes = number * 100U,
                            .sourceHostId = kServerNameId,
                            .sourcePathId = names.back().id});
    }
    // The sessions are stored only if the names they refer to were.
    return records::Store(database, names) && records::Store(database, sessions);
}

void OpenSessionsPage(benchmark::State& state)
{
    // Declared first because its destructor deletes the directory, which has to last until the
    // loop is done.
    const QTemporaryDir directory;
    qputenv("TARNWELL_SITE", directory.filePath("site").toLocal8Bit());
    const site::Server server = site::AddServer("FS1").InstallProduct().LogIn();
    if (!StoreSessions(server.Locate("SYS:TARNWELL\\DATABASE"), static_cast<std::size_t>(state.range())))
        return state.SkipWithError("The sessions could not be stored.");
    twdb::TWOPENSERVERDB("FS1/SYS:TARNWELL\\DATABASE");

    const records::JobRecord job{.id = kJobId, .type = jobs::JobType::ServerBackup};
    // A new selection and a new sheet on every pass make each one pay the full cost of opening.
    for (auto _ : state) {
        records::SessionSelection selection;
        int sortColumn = 0;
        CRecordSheet sheet(nullptr, Mode::View, Kind::Job);
        sheet.Add<CSessionListPage>(job, SessionChoice{selection, sortColumn});
        // Run blocks until the sheet closes, so the check is queued beforehand and fires from the
        // sheet's event loop.
        QTimer::singleShot(0, &sheet, [&] {
            const auto* list = static_cast<RecordColList*>(ui::FindControl(&sheet, RecordColList::kControlId));
            if (list->List().GetCount() != state.range())
                state.SkipWithError("The page does not list every session.");
            // Grabbing renders the sheet into a pixmap, so painting counts towards the measured
            // time.
            sheet.grab();
            sheet.close();
        });
        sheet.Run({});
    }
}
BENCHMARK(OpenSessionsPage)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace twdlgs3
