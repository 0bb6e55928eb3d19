#pragma once

#include "common/records/object_record.h"
#include "standins/twdb/twdb.h"
#include "twdlgs3/database/db_file.h"

namespace twdlgs3 {

/// TWOBJECT.DB, in which the names lie that other records refer to by id.
class ObjectNames {
public:
    explicit ObjectNames(OpenMode mode = OpenMode::ReadOnly) : file_(mode) {}

    bool IsOpen() const { return file_.IsOpen(); }

    /// Empty for id 0, for an unknown id, and when the file did not open.
    std::string NameOf(records::ObjectId id, std::size_t maximum = std::string::npos)
    {
        return IsOpen() ? twdb::TWDBGETOBJECTNAME(file_.Handle(), id, maximum) : std::string();
    }
    /// Adds a missing name. 0 for the empty name and on failure.
    records::ObjectId IdOf(std::string_view name)
    {
        return IsOpen() ? twdb::TWDBGETOBJECTID(*file_.Handle(), name) : 0;
    }

private:
    DbFile<records::ObjectRecord> file_;
};

} // namespace twdlgs3
