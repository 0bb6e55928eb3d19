#pragma once

// The rows of the job list and of a job's session list, as tab-separated texts.

#include "standins/twdlgs5/format/records.h"
#include "twstatus/app/support/frame_messages.h"

#include <QString>

namespace twstatus {

/// Of a job or a session.
constexpr JobListState StateOf(const auto& record)
{
    return record.errors != 0 ? JobListState::Error : record.warnings != 0 ? JobListState::Warning : JobListState::Ok;
}

/// A listed job.
struct JobIndexEntry {
    /// The server that holds the job's files.
    std::string server;
    /// The directory and the job id, without an extension.
    std::string basePath;
    twdlgs5::JobStatusRecord record;

    std::string StatusPath() const { return basePath + ".STS"; }
    std::string IndexPath() const { return basePath + ".NDX"; }
    std::string_view JobIdText() const { return std::string_view(basePath).substr(basePath.rfind('\\') + 1); }
    const std::string& ShownServer() const { return record.realServer.empty() ? server : record.realServer; }
};

QString FormatJobRow(const JobIndexEntry& entry);
QString FormatSessionRow(const twdlgs5::JobSessionRecord& session);

/// The sort key of "03/15/24 22:00:05": its seconds since 1970, read as universal time. The years 00 to 69 are
/// 2000 to 2069; without the blank before the time the year is 0. What cannot be converted, such as the finish time of
/// a job that still runs, gives 4294967295.
QString TimeTextToSeconds(std::string_view text);

/// The text of TWRES3 with that id, cut to the length of a type's name.
QString JobTypeText(int textId);

/// A file's text with blanks for its control characters, so that it cannot start another cell or line.
std::string Printable(std::string text);

} // namespace twstatus
