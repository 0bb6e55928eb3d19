// The first page of a 100 MB file against that of a 100 KB one, and a search through it against grep.

#include "twstatus/controls/text/text_search.h"
#include "twstatus/controls/text/text_view.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace twstatus {
namespace {

constexpr std::int64_t kSmall = 100'000;
constexpr std::int64_t kLarge = 100'000'000;
constexpr QSize kSize(800, 600);
constexpr char kLastLine[] = "Medium Unreadable";
// Differs in case from the last line, so both searches have to ignore case.
constexpr char kSought[] = "medium unreadable";
constexpr char kPath[] = "C:\\JOB.LOG";

/// A site that holds nothing but a log of that size, for as long as it lives.
class Log {
public:
    explicit Log(std::int64_t size)
    {
        // earlierSite_ is filled before this body runs, so the old value is already saved for the
        // destructor.
        qputenv("TARNWELL_SITE", site_.path().toLocal8Bit());
        QDir(site_.path()).mkpath("workstation/C");
        std::ofstream out(HostPath().toStdString());
        // Stops once size is used up: the log overshoots it by less than one line, plus the 17
        // bytes of the last.
        for (std::int64_t number = 0; size > 0; ++number) {
            // Each line written here contains "medium " and so matches the start of the sought
            // text before it fails.
            const std::string line =
                "Backed up FS1/SYS:USERS\\MAIL\\" + std::to_string(number) + ".DAT to medium WEEK1\r\n";
            out << line;
            size -= std::ssize(line);
        }
        out << kLastLine;
    }
    ~Log() { qputenv("TARNWELL_SITE", earlierSite_); }

    QString HostPath() const { return site_.filePath("workstation/C/JOB.LOG"); }

private:
    QByteArray earlierSite_ = qgetenv("TARNWELL_SITE");
    QTemporaryDir site_;
};

double ResidentBytes()
{
    // The first two fields of statm count pages, and only the second is resident memory.
    std::int64_t allPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE));
}

void ShowFirstPageOfText(benchmark::State& state)
{
    const Log log(state.range(0));
    for (auto _ : state) {
        CTextView view;
        view.resize(kSize);
        if (view.LoadFile(kPath) != CTextView::LoadResult::Loaded)
            return state.SkipWithError("the log cannot be opened");
        view.show();
        // Delivers the show and paint events, so that drawing counts in the time; the memory is
        // then read while the view still exists.
        QApplication::processEvents();
        state.counters["resident"] = ResidentBytes();
    }
}
BENCHMARK(ShowFirstPageOfText)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void SearchText(benchmark::State& state)
{
    const Log log(kLarge);
    // Opened outside the loop, so that only the search is timed.
    const auto file = TextFile::Open(kPath);
    for (auto _ : state) {
        if (!file || FindLine(*file, 0, {.text = kSought}) != file->Length())
            return state.SkipWithError("the last line was not found");
    }
}
BENCHMARK(SearchText)->Unit(benchmark::kMillisecond)->UseRealTime();

/// At its fastest: in the C locale.
void SearchTextWithGrep(benchmark::State& state)
{
    const Log log(kLarge);
    for (auto _ : state) {
        QProcess grep;
        // With -c grep prints the number of matching lines, so the one hit gives "1". The time
        // includes starting the process.
        grep.start("env", {"LC_ALL=C", "grep", "-ciF", kSought, log.HostPath()});
        if (!grep.waitForFinished() || grep.readAll() != "1\n")
            return state.SkipWithError("the last line was not found");
    }
}
// grep runs as a child, whose work this process's CPU time would miss; real time makes it
// comparable with SearchText.
BENCHMARK(SearchTextWithGrep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace twstatus
