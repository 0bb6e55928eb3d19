#pragma once

// A SQLite file that several processes share. Values reach a statement only as bound parameters:
//
//     sql::Transaction transaction(database);
//     const auto id = database.Insert("INSERT INTO users(name, flags) VALUES(?, ?)", name, flags);
//     transaction.Commit();
//
//     for (const sql::Row& row : database.Query("SELECT name, flags FROM users WHERE id > ?", id))
//         users.push_back({row.Text(0), row.Get<Flags>(1)});
//
// Text is stored as its Windows-1252 bytes, so SQL's own case folding and lengths hold only for ASCII.
// A process killed in mid-write, or a crash of the machine, leaves the old or the new state: a commit returns when
// the disk holds it.

#include "platform/base/bytes.h"
#include "platform/base/files.h"

#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

enum class Failure {
    CannotOpen,
    Busy, ///< another connection kept the file locked for too long
    ReadOnly,
    Full, ///< the disk or the user's quota is full, or the file may grow no further
    Constraint,
    Damaged, ///< not a database, or not one with the tables that the statement names
    Other,
};

/// What every call here throws. Callers turn it into their own codes at their edge.
class Error : public std::runtime_error {
public:
    Error(Failure failure, const std::string& message) : std::runtime_error(message), failure(failure) {}

    Failure failure;
};

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

/// A value for one "?": a number, a text, a blob, or NULL for `nullptr` and an empty optional.
struct Parameter {
    Parameter(std::nullptr_t) {}
    Parameter(std::nullopt_t) {}
    Parameter(Number auto number) : value(static_cast<std::int64_t>(number)) {}
    Parameter(const char* text) : value(std::string_view(text)) {}
    Parameter(std::string_view text) : value(text) {}
    Parameter(const std::string& text) : value(std::string_view(text)) {}
    Parameter(base::ByteView blob) : value(blob) {}
    Parameter(const base::Bytes& blob) : value(base::ByteView(blob)) {}
    template <class T>
    Parameter(const std::optional<T>& maybe) : Parameter(maybe ? Parameter(*maybe) : Parameter(nullptr))
    {
    }

    std::variant<std::monostate, std::int64_t, std::string_view, base::ByteView> value;
};

/// The row on which a query stands. Columns count from 0; NULL reads as zero or empty.
class Row {
public:
    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    base::Bytes Blob(int column) const;

    /// `T` is a number, std::string or base::Bytes.
    template <class T>
    T Get(int column) const
    {
        if constexpr (Number<T>)
            return static_cast<T>(Integer(column));
        else if constexpr (std::is_same_v<T, std::string>)
            return Text(column);
        else
            return Blob(column);
    }

protected:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    sqlite3_stmt* statement_;
};

/// A running query: walk it with a range `for`, or call `Next` and read its columns.
/// Other connections cannot write until it has ended or is gone, and it must not outlive its database.
class Rows : public Row {
public:
    struct Iterator {
        const Row& operator*() const { return *rows; }
        void operator++() { more = rows->Next(); }
        bool operator==(std::default_sentinel_t) const { return !more; }

        Rows* rows;
        bool more;
    };

    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    /// Moves to the first row, then to each further one. False at the end.
    bool Next();

    Iterator begin() { return {this, Next()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Database;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    /// The prepared statements that are not running, by their text.
    using Cache = std::multimap<std::string, std::unique_ptr<sqlite3_stmt, Finalize>, std::less<>>;

    Rows(sqlite3* connection, Cache& cache, std::string_view sql, std::initializer_list<Parameter> parameters);

    Cache& cache_;
    Cache::node_type borrowed_;
    bool ended_ = false;
};

enum class OpenMode {
    ReadOnly,
    Existing,
    Create, ///< opens the file, making an empty one if there is none
};

/// One connection, for one thread. Each call takes one statement, which is prepared once and kept.
class Database {
public:
    /// `access` is the mode of a file that this call creates. Foreign keys are enforced.
    Database(const base::HostPath& path, OpenMode mode, base::FileAccess access = base::FileAccess::AsBefore);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens a second file, making it if need be, whose tables the statements name as `schema.table`. Its commits do
    /// not wait for the disk: a killed writer still leaves its old or its new state, but a crash of the machine may
    /// damage it, so it must be a file that does not outlive the machine. Without a path it lies in this process's
    /// memory.
    void AttachVolatile(const base::HostPath& path, const char* schema);

    /// Runs statements that have no parameters, such as a schema.
    void ExecuteScript(const char* statements);

    Rows Query(std::string_view sql, const auto&... values)
    {
        return Rows(connection_.get(), cache_, sql, {Parameter(values)...});
    }

    /// Returns the number of rows that were inserted, changed or deleted.
    int Execute(std::string_view sql, const auto&... values)
    {
        for (Rows rows = Query(sql, values...); rows.Next();) {
        }
        return ChangedRows();
    }

    /// Returns the new row's id.
    std::int64_t Insert(std::string_view sql, const auto&... values)
    {
        Execute(sql, values...);
        return LastRowId();
    }

    bool Exists(std::string_view sql, const auto&... values) { return Query(sql, values...).Next(); }

    /// The first column of the first row; empty when there is no row or it holds NULL.
    template <class T>
    std::optional<T> Value(std::string_view sql, const auto&... values)
    {
        Rows rows = Query(sql, values...);
        if (!rows.Next() || rows.IsNull(0))
            return std::nullopt;
        return rows.Get<T>(0);
    }

    /// The first column of every row.
    template <class T>
    std::vector<T> Column(std::string_view sql, const auto&... values)
    {
        std::vector<T> column;
        for (const Row& row : Query(sql, values...))
            column.push_back(row.Get<T>(0));
        return column;
    }

private:
    friend class Transaction;

    struct Close {
        void operator()(sqlite3* connection) const;
    };

    int ChangedRows() const;
    std::int64_t LastRowId() const;

    std::unique_ptr<sqlite3, Close> connection_;
    Rows::Cache cache_;
};

/// Takes the write lock at once and undoes its changes unless it is committed. One inside another undoes only
/// its own changes, and what it commits lasts only if the outer one commits too.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool outermost_;
    bool committed_ = false;
};

} // namespace sql
