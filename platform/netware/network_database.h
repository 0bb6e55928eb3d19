#pragma once

// The site's network.db, for stand-ins that keep tables of their own beside the network's:
//
//     return nw::Update("LoadTape", [&](sql::Database& database) {
//         database.ExecuteScript("CREATE TABLE IF NOT EXISTS drives(...)");
//         nw::Require(database.Exists("SELECT 1 FROM drives WHERE id = ?", id), kNoSuchDrive);
//     });

#include "platform/base/faults.h"
#include "platform/netware/code.h"
#include "platform/sqlite/database.h"

namespace nw {

base::HostPath NetworkFile();
/// The mode of the site's own databases, network.db and those beside it: they hold the bindery's password hashes, the
/// workstation's logins and what the servers have, which are only for the programs of the site's user.
inline constexpr base::FileAccess kSiteFileAccess = base::FileAccess::OwnerOnly;
/// What the servers keep only in memory, such as semaphores: a file of the site's in the user's runtime directory,
/// which lasts until the machine stops. Empty when there is no such directory, and each process keeps its own.
base::HostPath LiveFile();
bool HasNetwork();
/// Takes away what the servers of the current site keep in memory, so that they start again with the network that
/// is stored: a network made anew under the name of another begins with servers that hold nothing yet.
void ForgetLiveState();

/// This process's connection to the current site's file; ask anew for each call. Throws sql::Error.
sql::Database& NetworkDatabase();

/// Whether the file holds the table yet. Tables that are not the network's own are made by their first write, so
/// that a program that only reads them waits for no disk.
bool HasTable(sql::Database& database, std::string_view name);

/// Thrown to end a call with that code.
struct Refusal : std::runtime_error {
    explicit Refusal(Code code) : std::runtime_error("network error " + std::to_string(code.Signed())), code(code) {}

    Code code;
};

inline void Require(bool condition, Code otherwise)
{
    if (!condition)
        throw Refusal(otherwise);
}

inline void Require(Code code)
{
    Require(code.Ok(), code);
}

template <class Value>
Value Require(std::optional<Value> value, Code otherwise)
{
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

template <class Value>
Value Require(Result<Value> result)
{
    Require(result.Error());
    return std::move(*result);
}

/// Runs the body of the named call, unless a fault is injected for it, and answers with its value or with the code
/// of what it threw. A body without a value gives a plain Code.
template <class Body, class Value = std::invoke_result_t<Body>>
std::conditional_t<std::is_void_v<Value>, Code, Result<Value>> Answer(std::string_view call, Body body)
{
    if (const auto code = base::InjectedFault(call))
        return Code(*code);
    try {
        if constexpr (std::is_void_v<Value>) {
            body();
            return kOk;
        } else {
            return body();
        }
    } catch (const Refusal& refusal) {
        return refusal.code;
    } catch (const sql::Error& error) {
        return error.failure == sql::Failure::Full ? kInsufficientSpace : kClientFailure;
    }
}

/// As `Answer`, for a body that reads the network's state.
auto Query(std::string_view call, auto body)
{
    return Answer(call, [&] { return body(NetworkDatabase()); });
}

/// Runs the body in a transaction, which is undone when it throws.
auto Transact(auto body)
{
    sql::Database& database = NetworkDatabase();
    sql::Transaction transaction(database);
    if constexpr (std::is_void_v<decltype(body(database))>) {
        body(database);
        transaction.Commit();
    } else {
        auto value = body(database);
        transaction.Commit();
        return value;
    }
}

/// As `Query`, for a body that makes all its changes or none.
auto Update(std::string_view call, auto body)
{
    return Answer(call, [&] { return Transact(body); });
}

} // namespace nw
