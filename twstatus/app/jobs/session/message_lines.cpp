/*
 * Filters job messages by kind and puts a code before errors and warnings, which HelpContextOfLine
 * later parses back out of the list's text, so the two formats must change together.
 */
#include "twstatus/app/jobs/session/message_lines.h"

#include "platform/base/format.h"
#include "standins/twdlgs5/twdlgs5.h"
#include "twstatus/app/jobs/job_rows.h"

namespace twstatus {
namespace {

using twdlgs5::MessageKind;

constexpr std::size_t kCodeDigits = 4;
constexpr std::uint32_t kMessageHelpBase = 10000;

bool HasFourDigitCode(std::string_view line)
{
    // The line must be longer than four characters, so that substr(1, 4) is never cut short;
    // "W0007: text" gives "0007".
    return line.size() > kCodeDigits && line.substr(1, kCodeDigits).find_first_not_of("0123456789") == line.npos;
}

} // namespace

bool PassesFilter(const twdlgs5::JobMessageRecord& message, int viewConfig)
{
    switch (viewConfig) {
    case twdlgs5::kViewErrors: return message.kind == MessageKind::Error;
    case twdlgs5::kViewErrorsAndWarnings:
        return message.kind == MessageKind::Error || message.kind == MessageKind::Warning;
    // Any other setting lets every message through.
    default: return true;
    }
}

std::string CodedLine(const twdlgs5::JobMessageRecord& message)
{
    std::string text = Printable(message.text);
    if (message.kind != MessageKind::Error && message.kind != MessageKind::Warning)
        return text;
    // Padded as a text, so that the zeros stand before a sign.
    return base::Format("%c%04s: ", message.kind == MessageKind::Error ? 'E' : 'W', std::to_string(message.number)) +
           text;
}

std::optional<std::uint32_t> HelpContextOfLine(std::string_view line)
{
    // "E0007: text" gives 7 and so topic 10007. A warning needs four digits after the W, so that
    // text such as "Waiting" is not taken for one. Number 0 has no topic.
    const bool coded = line.starts_with('E') || (line.starts_with('W') && HasFourDigitCode(line));
    const int number = coded ? base::LeadingNumber(line.substr(1)) : 0;
    return number != 0 ? std::optional(kMessageHelpBase + static_cast<std::uint32_t>(number)) : std::nullopt;
}

} // namespace twstatus
