/*
 * Keeps queues and their jobs in the site's database and checks the caller anew on each call. All
 * calls but CreateQueue begin with EnterQueue, which ties the queue to the connection's server and
 * tells who the user is and whether he counts as an operator. The calls that change something go
 * through Update, so a refusal partway leaves nothing behind.
 */
#include "platform/netware/queues.h"

#include "platform/base/clock.h"
#include "platform/netware/internal/objects.h"
#include "platform/netware/internal/rights.h"
#include "platform/netware/internal/volume_paths.h"

namespace nw {
namespace {

using namespace internal;

struct QueueUser {
    ObjectId id;
    // Also true for supervisors, listed or not.
    bool isOperator;
};

/// Refuses unless the server hosts the queue and the connection's user may use it.
QueueUser EnterQueue(Database& database, Connection connection, ObjectId queue)
{
    const Session session = ReachLoggedIn(database, connection);
    // The first half finds a bindery queue by its server and its Q_DIRECTORY property, the second
    // a directory queue whose Host Server value points to this server's entry. An id of some other
    // object matches neither and ends as kNoQueue.
    Require(database.Exists("SELECT 1 FROM objects o JOIN properties p ON p.object = o.id "
                            "WHERE o.id = ?1 AND o.server = ?2 AND p.name = 'Q_DIRECTORY' UNION "
                            "SELECT 1 FROM entry_values host JOIN entry_values directory USING(entry) "
                            "WHERE entry = ?1 AND host.attribute = 'Host Server' AND host.target = ?3 "
                            "AND directory.attribute = 'Queue Directory'",
                            queue, session.server.name, session.server.entry),
            kNoQueue);
    // One of the user's identities is enough, either in the bindery set or as a target of the
    // directory attribute, so the same test serves both kinds of queue.
    const auto isListed = [&](std::string_view set, std::string_view attribute) {
        return std::ranges::any_of(Identities(database, session.user), [&](ObjectId identity) {
            return IsMember(database, queue, set, identity) ||
                   database.Exists("SELECT 1 FROM entry_values WHERE entry = ? AND attribute = ? AND target = ?", queue,
                                   attribute, identity);
        });
    };
    const bool isOperator = IsSupervisor(database, session) || isListed("Q_OPERATORS", "Operator");
    Require(isOperator || isListed("Q_USERS", "User"), kNoQueueRight);
    return {session.user, isOperator};
}

// An invalid time becomes an empty text, which TimeOf reads back as invalid, so a job meant to run
// at once stays so. Fractions of a second are lost.
std::string TimeText(const QDateTime& time)
{
    return time.toString(Qt::ISODate).toStdString();
}

QDateTime TimeOf(const std::string& text)
{
    return QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
}

} // namespace

Result<ObjectId> CreateQueue(Connection connection, const Object& queue, std::string_view directory)
{
    return Update("CreateQueue", [&](Database& database) {
        const Session session = Reach(database, connection);
        Require(IsSupervisor(database, session), kNoObjectCreateRight);
        std::error_code error;
        // The overload with an error code gives false for a missing directory; an exception from
        // the file system would pass through Answer, which does not catch it.
        Require(is_directory(VolumePath(database, session.server, directory).host, error), kInvalidPath);
        return InsertQueue(database, session.server, queue, directory);
    });
}

Code DestroyQueue(Connection connection, ObjectId queue)
{
    return Update("DestroyQueue", [&](Database& database) {
        EnterQueue(database, connection, queue);
        // An operator gets past EnterQueue but may not destroy the queue.
        Require(IsSupervisor(database, Reach(database, connection)), kNoObjectDeleteRight);
        database.Execute("DELETE FROM objects WHERE id = ?", queue);
    });
}

Result<std::uint32_t> SubmitQueueJob(Connection connection, ObjectId queue, const QueueJob& job)
{
    return Update("SubmitQueueJob", [&](Database& database) {
        const QueueUser user = EnterQueue(database, connection, queue);
        // The number, owner and entry time in the caller's job are ignored. If the server's clock
        // cannot be read, the inner Require ends the call before the insert.
        return static_cast<std::uint32_t>(
            database.Insert("INSERT INTO queue_jobs VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?)", queue, user.id,
                            TimeText(Require(GetFileServerDateAndTime(connection))), TimeText(job.targetTime),
                            job.description, job.type, job.clientRecord, job.content));
    });
}

Result<std::vector<QueueJob>> GetQueueJobs(Connection connection, ObjectId queue)
{
    return Query("GetQueueJobs", [&](Database& database) {
        EnterQueue(database, connection, queue);
        std::vector<QueueJob> jobs;
        for (const sql::Row& row :
             database.Query("SELECT description, type, target_time, client_record, content, number, owner, entry_time "
                            "FROM queue_jobs WHERE queue = ? ORDER BY number",
                            queue)) {
            // Filled by position, so the columns of the query must keep to the order of QueueJob's
            // members.
            jobs.push_back({row.Text(0), row.Get<std::uint16_t>(1), TimeOf(row.Text(2)), row.Blob(3), row.Blob(4),
                            row.Get<std::uint32_t>(5), row.Get<ObjectId>(6), TimeOf(row.Text(7))});
        }
        return jobs;
    });
}

Code RemoveQueueJob(Connection connection, ObjectId queue, std::uint32_t number)
{
    return Update("RemoveQueueJob", [&](Database& database) {
        const QueueUser user = EnterQueue(database, connection, queue);
        const auto owner =
            database.Value<ObjectId>("SELECT owner FROM queue_jobs WHERE queue = ? AND number = ?", queue, number);
        // The inner Require runs first: a number that is not in this queue gives kNoQueueJob,
        // whoever asks.
        Require(Require(owner, kNoQueueJob) == user.id || user.isOperator, kNoJobRight);
        database.Execute("DELETE FROM queue_jobs WHERE number = ?", number);
    });
}

} // namespace nw
