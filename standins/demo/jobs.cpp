/*
 * Writes the job status logs of FS1 and FS2 by playing each job through on a clock of its own. A
 * `Run` starts a job, takes its messages and sessions in a chain of calls and moves its time on
 * with each; `Finish` closes the log and stores it, so a chain without it leaves nothing behind.
 * Sessions keep their own counts, and the job repeats their troubles to arrive at its totals.
 */
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "standins/demo/areas.h"
#include "standins/twdlgs5/writer/job_log.h"

namespace demo {
namespace {

using namespace twdlgs5;
using enum jobs::JobType;
using Messages = std::vector<JobMessageRecord>;

// Sizes and times follow from the file count: 18,230 files make 674,510 kilobytes, which take
// 1,927 seconds, and with 95 for mounting the session lasts 2,022.
constexpr std::uint32_t kKilobytesPerFile = 37;
constexpr std::uint32_t kKilobytesPerSecond = 350;
constexpr int kMountSeconds = 95;

// The help file has a topic for each of these numbers.
const auto kUnreadableFile = Error(7, "Unable to read DATA:ACCOUNTS\\LEDGER.TXT. The file was not processed.");
// `Work` recognises some of these messages by comparing them whole, so jobs should use the
// constants and not word the same message anew.
const auto kNoLogin = Error(15, "Unable to log in to server FILES. Check the user name and password of the job.");
const auto kMediaError = Error(21, "Media error while writing to tape WEEK1. The session was ended.");
const auto kNoTape = Error(34, "No usable tape was inserted before the time ran out.");
const auto kDifferentFile = Error(52, "DATA:ACCOUNTS\\BUDGET.TXT differs from its copy on tape.");
const auto kNoAgent = Error(68, "The agent on workstation SALES-PC does not answer.");
const auto kFileInUse = Warning(16047, "DATA:USERS\\PAT\\NOTES.TXT is in use and was skipped.");
const auto kFileChanged = Warning(1012, "SYS:SYSTEM\\SYS$LOG.ERR changed while it was being backed up.");
const auto kCleanDrive = Warning(1030, "The tape drive needs cleaning.");
const auto kFileKept = Warning(1044, "DATA:ACCOUNTS\\BUDGET.TXT is newer on disk and was not overwritten.");

/// A volume or workstation that a job works on.
struct Target {
    std::string name;
    std::uint32_t files = 0;
    // Logged in the session and then again in the job.
    Messages troubles;
    SessionResult result = SessionResult::Completed;
    VerifyResult verify = VerifyResult::None;
    CompareResult compare = CompareResult::None;
    bool logsEveryFile = false;
};

/// Plays one job through, keeping its clock and its counts.
class Run {
public:
    Run(std::uint32_t id, jobs::JobType type, int daysAgo, QTime start)
        : log_({.jobId = id, .type = type}), now_(base::Now().date().addDays(-daysAgo), start)
    {
        // Taken before the first `Say`, which moves the clock on by a second.
        log_.job.startTime = TimeText(now_);
        Say(Plain(base::Format("Job %lu started.", id)));
    }

    // Sets the server that the job worked on, which may differ from the one whose log directory
    // `Finish` writes to: the jobs for FILES are stored on FS1.
    Run& For(std::string server)
    {
        log_.job.realServer = std::move(server);
        return *this;
    }

    Run& Say(const JobMessageRecord& message)
    {
        Count(message, log_.job);
        log_.Add(message);
        now_ = now_.addSecs(1);
        return *this;
    }

    /// A target that gets no session.
    Run& Miss(const JobMessageRecord& reason)
    {
        // The target is required but not counted as processed, so job 1021 ends with 0 of 1.
        ++log_.job.targetsRequired;
        return Say(reason);
    }

    Run& Session(const Target& target)
    {
        log_.Add(Work(target, ++sessions_));
        return Summarise(target);
    }

    /// A session that fills its tape and goes on on the next.
    Run& ContinuedSession(const Target& target)
    {
        // Both parts bear the same number, since the second call uses `sessions_` without raising
        // it. The first is built in a statement of its own, so its times come before those of the
        // second, and it gets no troubles, which would otherwise be logged twice.
        SessionLog first = Work({target.name, target.files, {}, target.result}, ++sessions_);
        // Replaces the closing line, which `Work` puts last.
        first.messages.back() = Plain("The tape is full. The session continues on the next tape.");
        log_.Add(first, Work(target, sessions_));
        return Summarise(target);
    }

    void Finish(const site::Server& server)
    {
        // The totals are put into the text before `Say` counts this message, and the finish time
        // is read after it.
        Say(Plain(base::Format("Job finished. Errors: %lu, warnings: %lu.", log_.job.errors, log_.job.warnings)));
        log_.job.finishTime = TimeText(now_);
        log_.Store(server, now_);
    }

private:
    // Serves job and session records alike; a comparison adds 1 or 0.
    static void Count(const JobMessageRecord& message, auto& record)
    {
        record.errors += message.kind == MessageKind::Error;
        record.warnings += message.kind == MessageKind::Warning;
    }

    SessionLog Work(const Target& target, std::uint32_t number)
    {
        SessionLog session{{.nodeName = target.name,
                            .number = number,
                            .startTime = TimeText(now_),
                            .filesProcessed = target.files,
                            .kilobytesProcessed = target.files * kKilobytesPerFile,
                            .result = target.result,
                            .verify = target.verify,
                            .compare = target.compare},
                           {Plain("Processing " + target.name + ".")}};
        for (std::uint32_t file = 1; target.logsEveryFile && file <= target.files; ++file)
            session.messages.push_back(Plain(base::Format("DATA:ACCOUNTS\\INVOICES\\INV%05lu.TXT", file)));
        for (const JobMessageRecord& trouble : target.troubles) {
            Count(trouble, session.record);
            // Only these three messages mean that a file was left out. A drive that needs cleaning
            // or a file that changed during the backup is a warning and no missed file.
            session.record.filesMissed += trouble == kUnreadableFile || trouble == kFileInUse || trouble == kFileKept;
            session.messages.push_back(trouble);
        }
        session.messages.push_back(Plain("The session has ended."));
        now_ = now_.addSecs(kMountSeconds + session.record.kilobytesProcessed / kKilobytesPerSecond);
        session.record.finishTime = TimeText(now_);
        return session;
    }

    /// The job's own log repeats what went wrong in its sessions.
    Run& Summarise(const Target& target)
    {
        ++log_.job.targetsRequired;
        // Depends on the session result alone: in job 1101 the comparison of FS1/DATA fails, yet
        // the session completed and the target counts as processed.
        log_.job.targetsProcessed += target.result == SessionResult::Completed;
        for (const JobMessageRecord& trouble : target.troubles)
            Say(trouble);
        return Say(Plain(base::Format("%s: %s files, %s KB.", target.name, base::GroupThousands(target.files),
                                      base::GroupThousands(target.files * kKilobytesPerFile))));
    }

    JobLog log_;
    QDateTime now_;
    std::uint32_t sessions_ = 0;
};

void AddJobsOfFs1(const site::Server& fs1)
{
    constexpr int kNights = 14;
    // Keyed by days ago, not by the day number that the ids are made from.
    const std::map<int, Messages> troubles = {
        {11, {kFileInUse}}, {6, {kFileInUse, kCleanDrive}}, {1, {kFileInUse, kUnreadableFile}}};
    // Every job's id is ten times its day plus its place in that day, so the ids follow the clock.
    for (int daysAgo = kNights; daysAgo >= 1; --daysAgo) {
        const auto day = static_cast<std::uint32_t>(kNights - daysAgo);
        // Fourteen days ago is day 0 and job 1008, last night is day 13 and job 1138. The final 8
        // leaves room for the jobs that ran earlier on the same day, such as 1021 and 1022.
        Run run(1008 + 10 * day, RotationBackup, daysAgo, {22, 0});
        run.Session({"FS1/SYS", 2140 + 3 * day, {}, SessionResult::Completed, VerifyResult::Completed});
        // Grows by 41 files a day. One and eight days ago, where the remainder by 7 is 1, the
        // volume runs over onto a second tape.
        const Target data{"FS1/DATA", 18230 + 41 * day, troubles.contains(daysAgo) ? troubles.at(daysAgo) : Messages(),
                          SessionResult::Completed, VerifyResult::Completed};
        (daysAgo % 7 == 1 ? run.ContinuedSession(data) : run.Session(data)).Finish(fs1);
    }
    Run(1011, DatabaseBackup, 13, {6, 0}).Session({"FS1/SYS", 12}).Finish(fs1);
    Run(1021, ServerBackup, 12, {12, 30}).For("FILES").Miss(kNoLogin).Finish(fs1);
    Run(1022, ServerBackup, 12, {13, 10})
        .For("FILES")
        .Session({"FILES/SYS", 860})
        .Session({"FILES/DATA", 5312})
        .Finish(fs1);
    Run(1051, ServerRestore, 9, {9, 42}).Session({"FS1/DATA", 27, {kFileKept}}).Finish(fs1);
    Run(1071, PruneDatabase, 7, {5, 0}).Say(Plain("1,204 records of expired sessions were removed.")).Finish(fs1);
    Run(1091, WorkstationBackup, 5, {12, 15}).Session({"PAT-PC", 1475}).Miss(kNoAgent).Finish(fs1);
    // The file counts are those of the backup the night before, day 9: 2,140 + 3 * 9 = 2,167 and
    // 18,230 + 41 * 9 = 18,599. Change them together.
    Run(1101, Compare, 4, {7, 30})
        .Session({.name = "FS1/SYS", .files = 2167, .compare = CompareResult::Completed})
        .Session({.name = "FS1/DATA", .files = 18599, .troubles = {kDifferentFile}, .compare = CompareResult::Failed})
        .Finish(fs1);
    // Logs 5,000 file lines, which makes this log far longer than the others.
    Run(1121, Archive, 2, {18, 0}).Session({.name = "FS1/DATA", .files = 5000, .logsEveryFile = true}).Finish(fs1);
}

void AddJobsOfFs2(const site::Server& fs2)
{
    constexpr int kNights = 8;
    // Runs from ten to three days ago, jobs 2008 to 2078. Days 2 and 5 get the warning. Two days
    // ago is left to job 2088 below, whose session fails.
    for (std::uint32_t day = 0; day < kNights; ++day) {
        Run(2008 + 10 * day, ServerBackup, kNights + 2 - static_cast<int>(day), {23, 15})
            .Session({"FS2/SYS", 3905 + 12 * day, day % 3 == 2 ? Messages{kFileChanged} : Messages()})
            .Finish(fs2);
    }
    Run(2031, ScanTape, 7, {10, 5}).Say(Plain("The tape holds 6 sessions.")).Finish(fs2);
    Run(2051, TapeCopy, 5, {14, 20}).Session({"FS2/SYS", 0, {}, SessionResult::Cancelled}).Finish(fs2);
    Run(2088, ServerBackup, 2, {23, 15})
        .Session({"FS2/SYS", 1710, {kCleanDrive, kMediaError}, SessionResult::Failed})
        .Finish(fs2);
    Run(2091, ServerBackup, 1, {8, 45}).Session({"FS2/SYS", 2954, {kNoTape}, SessionResult::Incomplete}).Finish(fs2);
}

} // namespace

void AddJobs()
{
    AddJobsOfFs1(site::Server("FS1"));
    AddJobsOfFs2(site::Server("FS2"));
    // The host's period applies to every server that is listed, and any of the three can be the host.
    for (const char* server : {"FS1", "FS2", "FS3"}) {
        site::Server(server).AddFile(std::string(site::kProductHome) + "\\TWCONFIG.INI",
                                     "[JobStatus]\r\nDeletePeriod=9999\r\n");
    }
}

} // namespace demo
