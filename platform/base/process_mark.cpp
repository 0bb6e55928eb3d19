/*
 * Builds a text mark from boot id, process id and start time, and later compares such a mark with
 * what /proc says now. OwnProcessMark and HasEnded both build marks with StartOf and MarkOf, so
 * the two can be compared as whole strings.
 */
#include "platform/base/process_mark.h"

#include "platform/base/files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace base {
namespace {

struct Started {
    std::string startTime;
    bool ended = false;
};

/// From /proc/PID/stat, where the name in parentheses may hold spaces and the start time is the 22nd field.
std::optional<Started> StartOf(std::string_view process)
{
    const std::string stat = LoadFile("/proc/" + std::string(process) + "/stat").value_or("");
    // The last parenthesis counts, as the name may hold one itself: in "7 (a) b) S 1" the state is
    // S.
    const std::size_t name = stat.rfind(')');
    if (name == stat.npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(name + 1));
    std::string state;
    std::string field;
    fields >> state;
    // The state was field 3, so this leaves field 22 in `field`; a shorter line makes the stream
    // fail.
    for (int number = 4; number <= 22 && fields >> field; ++number) {
    }
    if (!fields)
        return std::nullopt;
    return Started{field, state == "Z" || state == "X"};
}

std::string MarkOf(std::string_view process, std::string_view startTime)
{
    return BootId() + ' ' + std::string(process) + ' ' + std::string(startTime);
}

} // namespace

const std::string& BootId()
{
    static const std::string id = [] {
        const std::string line = LoadFile("/proc/sys/kernel/random/boot_id").value_or("");
        return line.substr(0, line.find('\n'));
    }();
    return id;
}

bool ProcessExists(int id)
{
    return ::kill(id, 0) == 0 || errno != ESRCH;
}

std::string OwnProcessMark()
{
    // A child that fork makes is another process.
    static pid_t marked = 0;
    static std::string mark;
    if (const pid_t process = ::getpid(); process != marked) {
        const auto started = StartOf(std::to_string(process));
        mark = MarkOf(std::to_string(process), started ? started->startTime : "");
        marked = process;
    }
    return mark;
}

bool HasEnded(std::string_view mark)
{
    std::istringstream fields{std::string(mark)};
    std::string boot;
    std::string process;
    std::string startTime;
    int id = 0;
    // A mark written without a start time has only two fields, so it stops here and counts as
    // running.
    if (!(fields >> boot >> process >> startTime) || BootId().empty() ||
        std::from_chars(process.data(), process.data() + process.size(), id).ec != std::errc() || id <= 0)
        return false;
    if (boot != BootId())
        return true;
    if (!ProcessExists(id))
        return true;
    const auto started = StartOf(process);
    // A reused id has another start time and so another mark. A zombie is still found by kill,
    // hence the look at `ended`.
    return started && (started->ended || MarkOf(process, started->startTime) != mark);
}

} // namespace base
