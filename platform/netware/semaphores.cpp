/*
 * Keeps named counters in the live database, where the site's programs share them. Each opening is
 * a row of live.semaphore_holders, and a Semaphore object carries just the id of that row, through
 * which its calls find the counter. Open and Examine first drop the rows of processes that have
 * ended, so that the open count is right.
 */
#include "platform/netware/semaphores.h"

#include "platform/base/locations.h"
#include "platform/base/process_mark.h"
#include "platform/netware/internal/sessions.h"

#include <unistd.h>

namespace nw {
namespace {

using namespace internal;

constexpr int kHighestValue = 127;

/// A server closes what a station that went away had open.
void DropDeadHolders(Database& database)
{
    // A process with several openings is listed once for each, and the first delete takes all its
    // rows. Rows whose process is not above 0 are left alone.
    for (const pid_t process : database.Column<pid_t>("SELECT process FROM live.semaphore_holders WHERE process > 0")) {
        if (!base::ProcessExists(process))
            database.Execute("DELETE FROM live.semaphore_holders WHERE process = ?", process);
    }
}

SemaphoreState StateOf(Database& database, std::int64_t holder)
{
    auto row =
        database.Query("SELECT s.value, (SELECT count(*) FROM live.semaphore_holders WHERE semaphore = s.id) "
                       "FROM live.semaphores s JOIN live.semaphore_holders h ON h.semaphore = s.id WHERE h.id = ?",
                       holder);
    // There is no row once the holder has been closed or dropped, so Examine, Signal and Wait then
    // fail.
    Require(row.Next(), kServerFailure);
    return {row.Get<int>(0), row.Get<int>(1)};
}

// Reads and then writes, so it needs the transaction of Update around it. A step of -1 at value 0
// gives -1 and is refused with the caller's code, as is +1 at 127; the stored value stays.
void ChangeValue(Database& database, std::int64_t holder, int step, Code outOfRange)
{
    const int value = StateOf(database, holder).value + step;
    Require(value >= 0 && value <= kHighestValue, outOfRange);
    database.Execute(
        "UPDATE live.semaphores SET value = ? WHERE id = (SELECT semaphore FROM live.semaphore_holders WHERE id = ?)",
        value, holder);
}

} // namespace

Result<Semaphore> Semaphore::Open(Connection connection, std::string_view name, int initialValue)
{
    return Update("OpenSemaphore", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        Require(!name.empty() && initialValue >= 0 && initialValue <= kHighestValue, kServerFailure);
        DropDeadHolders(database);
        database.Execute("INSERT OR IGNORE INTO live.semaphores VALUES(NULL, ?, ?, ?)", server.name, name,
                         initialValue);
        // The semaphore is looked up by name because the insert above is ignored when it exists
        // already, and then yields no new id.
        const std::int64_t holder =
            database.Insert("INSERT INTO live.semaphore_holders SELECT NULL, id, ?, ? FROM live.semaphores "
                            "WHERE server = ? AND name = ?",
                            connection, ::getpid(), server.name, name);
        return Semaphore(holder, StateOf(database, holder).openCount);
    });
}

Semaphore::Semaphore(std::int64_t holder, int openCount)
    : site_(base::SiteDirectory()), holder_(holder), openCount_(openCount)
{
}

// The source keeps holder 0, so its destructor does not close the opening that has moved on.
Semaphore::Semaphore(Semaphore&& other) noexcept
    : site_(std::move(other.site_)), holder_(std::exchange(other.holder_, 0)), openCount_(other.openCount_)
{
}

Semaphore::~Semaphore()
{
    // The id belongs to the site it was opened in; in another site it could be the row of a
    // different holder.
    if (holder_ != 0 && site_ == base::SiteDirectory())
        Close();
}

Result<SemaphoreState> Semaphore::Examine() const
{
    return Update("ExamineSemaphore", [&](Database& database) {
        DropDeadHolders(database);
        return StateOf(database, holder_);
    });
}

Code Semaphore::Signal()
{
    return Update("SignalSemaphore", [&](Database& database) { ChangeValue(database, holder_, 1, kServerFailure); });
}

Code Semaphore::Wait()
{
    return Update("WaitOnSemaphore", [&](Database& database) { ChangeValue(database, holder_, -1, kTimedOut); });
}

Code Semaphore::Close()
{
    return Query("CloseSemaphore", [&](Database& database) {
        const int closed = database.Execute("DELETE FROM live.semaphore_holders WHERE id = ?", holder_);
        // Cleared even when no row was deleted, so the destructor does not try again. A second
        // Close looks for id 0 and gives kServerFailure.
        holder_ = 0;
        Require(closed != 0, kServerFailure);
    });
}

} // namespace nw
