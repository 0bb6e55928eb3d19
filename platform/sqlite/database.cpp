#include "platform/sqlite/database.h"

#include "platform/sqlite/noting_vfs.h"

#include <cerrno>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace sql {
namespace {

constexpr int kBusyTimeoutMilliseconds = 10'000;

/// SQLite tells a full disk only by ENOSPC. A full quota, or a file that may grow no further, fails the same write, and
/// a journal that cannot be created for want of a free inode is reported as a file that cannot be opened: the files
/// themselves note what ran out, and where.
bool IsFullDisk(sqlite3* connection, int result)
{
    const bool noted = internal::TakeShortage();
    switch (result & 0xFF) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL: break;
    default: return false;
    }
    const int error = sqlite3_system_errno(connection);
    return noted || (sqlite3_extended_errcode(connection) == SQLITE_IOERR_WRITE &&
                     (error == ENOSPC || error == EDQUOT || error == EFBIG));
}

Failure FailureOf(sqlite3* connection, int result)
{
    if (IsFullDisk(connection, result))
        return Failure::Full;
    switch (result) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Failure::CannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::Busy;
    case SQLITE_READONLY: return Failure::ReadOnly;
    case SQLITE_FULL: return Failure::Full;
    case SQLITE_CONSTRAINT: return Failure::Constraint;
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::Damaged;
    default: return Failure::Other;
    }
}

void Check(sqlite3* connection, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw Error(FailureOf(connection, result), sqlite3_errmsg(connection));
}

/// Texts and blobs are copied, since a query outlives the temporaries that it was given.
/// SQLite takes a null pointer for NULL, and an empty view may hold one.
struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const
    {
        const char* bytes = text.empty() ? "" : text.data();
        return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(base::ByteView blob) const
    {
        return blob.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                            : sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
    }

    sqlite3_stmt* statement;
    int index;
};

/// Makes the file before SQLite does, so that it is never readable by others. Its journal takes the same mode.
void CreateForOwner(const base::HostPath& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        ::close(file);
    else if (errno != EEXIST)
        internal::NoteShortage(path, errno);
}

} // namespace

bool Row::IsNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Row::Integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

std::string Row::Text(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

base::Bytes Row::Blob(int column) const
{
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    return base::Bytes(bytes, bytes + sqlite3_column_bytes(statement_, column));
}

void Rows::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

// The statement leaves the cache while it runs, so the same text can run again inside its own loop.
Rows::Rows(sqlite3* connection, Cache& cache, std::string_view sql, std::initializer_list<Parameter> parameters)
    : Row(nullptr), cache_(cache)
{
    auto cached = cache.find(sql);
    if (cached == cache.end()) {
        Check(connection, sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()),
                                             SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
        cached = cache.emplace(sql, statement_);
    }
    borrowed_ = cache.extract(cached);
    statement_ = borrowed_.mapped().get();

    if (sqlite3_bind_parameter_count(statement_) != std::ssize(parameters))
        throw Error(Failure::Other, "wrong number of parameters for " + std::string(sql));
    int index = 0;
    for (const Parameter& parameter : parameters)
        Check(connection, std::visit(Binder{statement_, ++index}, parameter.value));
}

Rows::~Rows()
{
    sqlite3_reset(statement_);
    cache_.insert(std::move(borrowed_));
}

bool Rows::Next()
{
    if (ended_)
        return false;
    const int result = sqlite3_step(statement_);
    ended_ = result != SQLITE_ROW;
    Check(sqlite3_db_handle(statement_), result);
    return !ended_;
}

void Database::Close::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

Database::Database(const base::HostPath& path, OpenMode mode, base::FileAccess access)
{
    if (path.empty())
        throw Error(Failure::CannotOpen, "no file name");
    if (mode == OpenMode::Create && access == base::FileAccess::OwnerOnly)
        CreateForOwner(path);

    // A reader too asks for write access: it may have to undo what a killed writer left behind.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, flags, internal::NotingVfs());
    connection_.reset(connection);
    Check(connection, result);

    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    // A commit waits until the disk holds the journal and then the file, so that not even a crash of the machine
    // leaves a damaged file. The journal stays the one that exists only while a transaction writes: programs list
    // the volumes as they are, and the files of a write-ahead log would stand beside every open database.
    ExecuteScript("PRAGMA trusted_schema = OFF; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (mode == OpenMode::ReadOnly)
        ExecuteScript("PRAGMA query_only = ON");
}

void Database::AttachVolatile(const base::HostPath& path, const char* schema)
{
    if (!path.empty())
        CreateForOwner(path);
    Execute("ATTACH DATABASE ? AS ?", path.empty() ? ":memory:" : path.string(), schema);
    ExecuteScript(("PRAGMA " + std::string(schema) + ".synchronous = OFF").c_str());
}

void Database::ExecuteScript(const char* statements)
{
    Check(connection_.get(), sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr));
}

int Database::ChangedRows() const
{
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::LastRowId() const
{
    return sqlite3_last_insert_rowid(connection_.get());
}

Transaction::Transaction(Database& database)
    : database_(database), outermost_(sqlite3_get_autocommit(database.connection_.get()) != 0)
{
    database_.Execute(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction()
{
    // This fails only where an error has already rolled everything back.
    if (!committed_)
        sqlite3_exec(database_.connection_.get(), outermost_ ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested",
                     nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    database_.Execute(outermost_ ? "COMMIT" : "RELEASE nested");
    committed_ = true;
}

} // namespace sql
