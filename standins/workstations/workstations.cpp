/*
 * Keeps workstations, their file trees and the hosts' shares in three tables of the network
 * database. Each Add creates the tables if need be and writes within one transaction, while the
 * readers go through Select, which turns rows into values. Directories are both stored and looked
 * up by KeyOf's form, so the two sides must keep using it together.
 */
#include "standins/workstations/workstations.h"

#include "platform/base/text.h"
#include "platform/netware/network_database.h"
#include "platform/netware/passwords.h"

namespace workstations {
namespace {

// Runs at the start of each Add, so it must stay harmless when the tables exist. A column changed
// here does not reach a table that is already there.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS workstations(
        address TEXT PRIMARY KEY, name TEXT, reachable INTEGER, agent INTEGER, agent_user TEXT, agent_password TEXT);
    CREATE TABLE IF NOT EXISTS workstation_files(
        address TEXT REFERENCES workstations, directory TEXT, name TEXT, is_directory INTEGER,
        PRIMARY KEY(address, directory, name));
    CREATE TABLE IF NOT EXISTS shares(host TEXT, name TEXT, PRIMARY KEY(host, name));
)";

/// The same for every spelling of a directory.
std::string KeyOf(std::string_view directory)
{
    static const QRegularExpression separators(R"([\\/:])");
    // "C:\DATA\" and "c:/data" both give "C/DATA"; the empty parts between and after separators
    // drop out, and "" and "/" both give the empty key, under which the drives lie.
    return base::ToUpper(base::ToBytes(base::ToQString(directory).split(separators, Qt::SkipEmptyParts).join('/')));
}

void AddPath(sql::Database& database, std::string_view address, std::string_view path)
{
    // "C:\DATA\A.TXT" gives "C:" under the empty key, "DATA" under "C" and "A.TXT" under "C/DATA".
    // The last part has no separator after it, so it alone is stored as a file.
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        // A leading or doubled separator gives an empty part, which gets no row.
        if (end > start) {
            // Paths of one workstation share their upper directories, so the same row comes up
            // again; the first one stays.
            database.Execute("INSERT OR IGNORE INTO workstation_files VALUES(?, ?, ?, ?)", address,
                             KeyOf(path.substr(0, start)), path.substr(start, end - start), end < path.size());
        }
        start = end + 1;
    }
}

/// Nothing on a site without these tables.
template <class Value>
std::vector<Value> Select(Value (*read)(const sql::Row&), std::string_view query, const auto&... parameters)
{
    const auto all = [&](sql::Database& database) {
        std::vector<Value> values;
        for (const sql::Row& row : database.Query(query, parameters...))
            values.push_back(read(row));
        return values;
    };
    return nw::Query("ReadWorkstations", all).ValueOr({});
}

} // namespace

void Add(const Workstation& workstation, const std::vector<std::string>& paths, std::string_view agentPassword)
{
    const std::string hash = agentPassword.empty() ? "" : nw::HashPassword(agentPassword);
    nw::Transact([&](sql::Database& database) {
        database.ExecuteScript(kTables);
        // A plain insert, so an address that is already present fails instead of being replaced.
        // It precedes the paths because their rows refer to it.
        database.Execute("INSERT INTO workstations VALUES(?, ?, ?, ?, ?, ?)", workstation.address, workstation.name,
                         workstation.reachable, workstation.agent, workstation.agentUser, hash);
        for (const std::string& path : paths)
            AddPath(database, workstation.address, path);
    });
}

void Add(const Share& share)
{
    nw::Transact([&](sql::Database& database) {
        database.ExecuteScript(kTables);
        database.Execute("INSERT INTO shares VALUES(?, ?)", share.host, share.name);
    });
}

std::vector<Workstation> AllWorkstations()
{
    return Select<Workstation>(
        [](const sql::Row& row) {
            // Columns are read by position, so this order must follow the SELECT below.
            return Workstation{row.Text(0), row.Text(1), row.Get<bool>(2), row.Get<Agent>(3), row.Text(4)};
        },
        "SELECT address, name, reachable, agent, agent_user FROM workstations ORDER BY address");
}

std::vector<Share> AllShares()
{
    return Select<Share>(
        [](const sql::Row& row) {
            return Share{row.Text(0), row.Text(1)};
        },
        "SELECT host, name FROM shares ORDER BY host, name");
}

std::vector<Entry> List(std::string_view address, std::string_view directory)
{
    return Select<Entry>(
        [](const sql::Row& row) {
            return Entry{row.Text(0), row.Get<bool>(1)};
        },
        "SELECT name, is_directory FROM workstation_files WHERE address = ? AND directory = ? "
        "ORDER BY name",
        address, KeyOf(directory));
}

bool AcceptsLogin(std::string_view address, std::string_view user, std::string_view password)
{
    const auto hashes = Select<std::string>(
        [](const sql::Row& row) { return row.Text(0); },
        "SELECT agent_password FROM workstations WHERE address = ? AND agent_user = ?", address, user);
    // The address is the primary key, so there is at most one hash. An unknown address, another
    // user or a failed query leaves the list empty, which refuses the login.
    return !hashes.empty() && nw::MatchesPassword(hashes.front(), password);
}

} // namespace workstations
