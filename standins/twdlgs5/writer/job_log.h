#pragma once

// Writes a job's pair of files as the engine does, for the demo and for tests:
//
//     JobLog({.jobId = 13, .errors = 1}).Add(Plain("Job started")).Add({{.number = 1}, {Error(7, "...")}}).Store(fs1);

#include "standins/site/builder.h"
#include "standins/twdlgs5/format/layout.h"

namespace twdlgs5 {

JobMessageRecord Plain(std::string text);
JobMessageRecord Warning(int number, std::string text);
JobMessageRecord Error(int number, std::string text);

/// A moment as the records hold it.
std::string TimeText(const QDateTime& moment);

/// A session, or one of the two parts of a continued one.
struct SessionLog {
    JobSessionRecord record;
    std::vector<JobMessageRecord> messages;
};

class JobLog {
public:
    /// The counts of errors and warnings are not derived from the messages.
    explicit JobLog(JobStatusRecord record = {}) : job(std::move(record)) {}

    JobLog& Add(const JobMessageRecord& message);
    JobLog& Add(const SessionLog& session, const std::optional<SessionLog>& continuation = {});

    std::string StatusContent() const;
    std::string IndexContent() const;
    /// Puts both files into STATUS of the usual home, named by the job id and dated now unless a date is given.
    void Store(const site::Server& server, const QDateTime& written = {}) const;

    JobStatusRecord job;

private:
    /// Appends the record and a node for it, and gives the link to that node.
    std::uint32_t Append(layout::RecordType type, const base::Bytes& record);
    std::uint32_t AppendSession(const SessionLog& session);
    /// Makes `link` the end of the chain whose first and last links are given.
    void Chain(std::uint32_t& first, std::uint32_t& last, std::uint32_t link);
    layout::Node& NodeAt(std::uint32_t link);

    /// Those behind the job's own.
    std::string records_;
    std::vector<layout::Node> nodes_;
    std::uint32_t firstTop_ = 0;
    std::uint32_t lastTop_ = 0;
};

} // namespace twdlgs5
