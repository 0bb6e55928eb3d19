#pragma once

// TWDLGS5, the product's library for the pair of files that the engine writes for each job: the records in
// <home>\STATUS\<job id>.STS, and in .NDX the tree that puts them in order. Whatever cannot be read, because a file
// is cut short or garbled, gives an empty result.

#include "standins/twdlgs5/format/records.h"

#include <memory>

class QWidget;

namespace twdlgs5 {

class StatusFile;

struct JSFCLOSE {
    void operator()(StatusFile* file) const;
};
using FileHandle = std::unique_ptr<StatusFile, JSFCLOSE>;

/// A session, or a message of the job or of a session.
struct StatusIndexNode {
    bool isSession = false;
    std::uint32_t recordOffset = 0;
    std::vector<StatusIndexNode> messages;
    /// The second part of a session that went on on another tape.
    std::unique_ptr<StatusIndexNode> continuation;
};

/// The top nodes, in the order in which things happened.
using StatusIndexTree = std::vector<StatusIndexNode>;

/// Opens either file for reading, by a DOS or NetWare path. Null on failure, which the reads below accept.
FileHandle JSFOPEN(std::string_view path);

std::optional<JobStatusRecord> JSFREADJOB(const FileHandle& status);
/// Refuses an index with a loop, or with a link that leads to no node.
std::optional<StatusIndexTree> JSFREADNDXTREE(const FileHandle& index);
std::optional<JobSessionRecord> JSFREADSESSION(const FileHandle& status, const StatusIndexNode& session);
/// A message of the job.
std::optional<JobMessageRecord> JSFREADDETAIL(const FileHandle& status, const StatusIndexNode& message);
/// A message of a session.
std::optional<JobMessageRecord> JSFREADENTRY(const FileHandle& status, const StatusIndexNode& message);

/// The TWRES3 text that names the type.
int JSFSTATUSTEXTID(jobs::JobType type);

// The values of ViewConfig. Any other shows all messages too.
inline constexpr int kViewErrors = 0;
inline constexpr int kViewErrorsAndWarnings = 1;
inline constexpr int kViewAll = 2;

/// The modal options dialog. True after OK, with both values updated. The period is in days; one below 0 is not
/// known, and its field starts empty.
bool JSFVIEWCONFIGDLG(QWidget* owner, int& viewConfig, int& deletePeriod, std::string_view hostServer);

} // namespace twdlgs5
