/*
 * Answers whether a logged-in user holds a numbered right, from a table in the network database
 * that StoreRight fills. A query turns the server name into a connection, takes server and user
 * from its status, and lets a stored row decide; without a row, supervisor level does.
 */
#include "standins/twdlgs2/twdlgs2.h"

#include "platform/base/text.h"
#include "platform/netware/bindery.h"
#include "platform/netware/network_database.h"
#include "standins/twdlgs2/profiles.h"

namespace {

/// The table is made by the first right that is stored.
sql::Database& Profiles()
{
    sql::Database& database = nw::NetworkDatabase();
    database.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS operator_rights(server TEXT, "
        "user INTEGER REFERENCES objects ON DELETE CASCADE, number INTEGER, granted INTEGER NOT NULL, "
        "PRIMARY KEY(server, user, number))");
    return database;
}

} // namespace

void twdlgs2::StoreRight(std::string_view server, nw::ObjectId user, int right, bool granted)
{
    // Upper case, since HasRight compares this column with the server name of the connection
    // status as it comes. A second store for the same server, user and number replaces the first.
    Profiles().Execute("REPLACE INTO operator_rights VALUES(?, ?, ?, ?)", base::ToUpper(server), user, right, granted);
}

bool twdlgs2::HasRight(nw::Connection connection, int right)
{
    const auto granted = nw::Answer("TWGETUSERPROFILERIGHTS", [&] {
        const nw::ConnectionStatus status = nw::Require(nw::GetConnectionStatus(connection));
        const bool supervisor = nw::Require(nw::GetBinderyAccessLevel(connection)) == nw::kSupervisorLevel;
        sql::Database& database = nw::NetworkDatabase();
        // Until a first right is stored there is no table to select from, and the default is the
        // whole answer.
        if (!nw::HasTable(database, "operator_rights"))
            return supervisor;
        return database
            .Value<bool>("SELECT granted FROM operator_rights WHERE server = ? AND user = ? AND number = ?",
                         status.server, status.userId, right)
            .value_or(supervisor);
    });
    return granted.ValueOr(false);
}

std::uint8_t TWGETUSERPROFILERIGHTS(const char* server, int right)
{
    const auto connection = nw::GetConnectionID(server ? server : "");
    return connection && twdlgs2::HasRight(*connection, right) ? 1 : 0;
}
