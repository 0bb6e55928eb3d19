#pragma once

#include "platform/sqlite/database.h"

namespace sql {

/// While it lives, the database's queries see one state of the file, and lock it once instead of one by one.
/// It is for reading only: a write inside it could be refused without waiting for other connections.
class Snapshot {
public:
    explicit Snapshot(Database& database) : database_(database) { database_.Execute("SAVEPOINT snapshot"); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    ~Snapshot()
    {
        try {
            database_.Execute("RELEASE snapshot");
        } catch (const Error&) {
            // An error has already ended it.
        }
    }

private:
    Database& database_;
};

} // namespace sql
