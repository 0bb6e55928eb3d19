/*
 * Turns job and session records into tab-separated rows for the lists. Both row formatters convert
 * their fields to cells and have them joined behind an empty first cell. Each time appears twice,
 * once as readable text and once as a number of seconds to sort by. Times are parsed from left to
 * right, each step consuming the text that it has read, so the order of those steps must follow
 * the order of the parts.
 */
#include "twstatus/app/jobs/job_rows.h"

#include "platform/base/text.h"
#include "standins/resources/twres3/twres3.h"

#include <ctime>
#include <limits>

namespace twstatus {
namespace {

using namespace twdlgs5;

constexpr int kLongestTypeText = 39;
constexpr int kFirstYearOf1900s = 70;
constexpr int kCentury = 100;
constexpr std::uint32_t kNoTime = std::numeric_limits<std::uint32_t>::max();

QString Cell(std::string_view text)
{
    return base::ToQString(Printable(std::string(text)));
}

QString Cell(std::uint32_t number)
{
    return QString::number(number);
}

/// The first cell stays empty for the state picture, and a tab ends the last.
QString Row(const QStringList& cells)
{
    // Two cells "a" and "b" become "\ta\tb\t", so the first given cell lands in column 1.
    return u'\t' + cells.join(u'\t') + u'\t';
}

/// Takes the number before the separator off the text. Without the separator there is none, and the text stays.
std::optional<int> TakeNumber(std::string_view& text, char separator)
{
    // "15/24 22:00" with '/' gives 15 and leaves "24 22:00".
    const std::size_t end = text.find(separator);
    if (end == text.npos)
        return std::nullopt;
    const int number = base::LeadingNumber(text.substr(0, end));
    text.remove_prefix(end + 1);
    return number;
}

int JobTypeTextId(jobs::JobType type)
{
    return jobs::InfoOf(type).listTextId;
}

const char* ResultText(SessionResult result)
{
    switch (result) {
    case SessionResult::Completed: return "Completed";
    case SessionResult::Cancelled: return "Cancelled";
    case SessionResult::Failed: return "Failed";
    case SessionResult::Incomplete: return "Incomplete";
    default: return "Not Selected";
    }
}

/// Of the verify and the compare result, which differ only in their numbers.
template <class Result>
const char* CheckText(Result result)
{
    switch (result) {
    case Result::None: return "Not Selected";
    case Result::Completed: return "Completed";
    case Result::Failed: return "Failed";
    default: return "";
    }
}

} // namespace

// The order of the cells is that of the job list's columns. The last cell is the server that holds
// the files, which can differ from the server shown in column 1.
QString FormatJobRow(const JobIndexEntry& entry)
{
    const JobStatusRecord& job = entry.record;
    return Row({Cell(entry.ShownServer()), Cell(entry.JobIdText()), Cell(job.startTime), Cell(job.finishTime),
                JobTypeText(JobTypeTextId(job.type)), Cell(job.targetsRequired), Cell(job.targetsProcessed),
                Cell(job.errors), Cell(job.warnings), TimeTextToSeconds(job.startTime),
                TimeTextToSeconds(job.finishTime), Cell(entry.server)});
}

QString FormatSessionRow(const JobSessionRecord& session)
{
    return Row({Cell(session.nodeName), Cell(session.number), Cell(session.startTime), Cell(session.finishTime),
                Cell(session.filesProcessed), Cell(session.kilobytesProcessed), Cell(session.filesMissed),
                Cell(session.errors), Cell(session.warnings), ResultText(session.result), CheckText(session.verify),
                CheckText(session.compare), TimeTextToSeconds(session.startTime),
                TimeTextToSeconds(session.finishTime)});
}

QString TimeTextToSeconds(std::string_view text)
{
    // "03/15/24 22:00:05" fills in month 2, day 15, year 124 and 22:00:05, which makes 1710540005.
    std::tm time{};
    time.tm_mon = std::max(TakeNumber(text, '/').value_or(1), 0) - 1;
    time.tm_mday = TakeNumber(text, '/').value_or(0);
    // Without the blank the year stays 0, which is 1900: before 1970, unless the rest of the text adds that much.
    const std::optional<int> year = TakeNumber(text, ' ');
    if (year && *year < 0)
        return Cell(kNoTime);
    time.tm_year = !year ? 0 : *year < kFirstYearOf1900s ? *year + kCentury : *year;
    time.tm_hour = TakeNumber(text, ':').value_or(0);
    time.tm_min = TakeNumber(text, ':').value_or(0);
    time.tm_sec = base::LeadingNumber(text);
    const std::time_t seconds = ::timegm(&time);
    // A time before 1970 is negative and one after early 2106 is too large; both get the fixed key
    // instead of wrapping round to a plausible one.
    return Cell(std::in_range<std::uint32_t>(seconds) ? static_cast<std::uint32_t>(seconds) : kNoTime);
}

QString JobTypeText(int textId)
{
    return twres3::TWLOADSTRING(textId).left(kLongestTypeText);
}

std::string Printable(std::string text)
{
    // The byte is taken as unsigned because a signed `char` from 0x80 up would be negative, and
    // accented letters would turn into blanks.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    return text;
}

} // namespace twstatus
