#pragma once

// The product's database as a whole: one directory with a file for each kind of record.

#include "common/records/directory_record.h"
#include "common/records/drive_error_record.h"
#include "common/records/job_record.h"
#include "common/records/location_record.h"
#include "common/records/node_record.h"
#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "common/records/pool_record.h"
#include "common/records/session_record.h"
#include "common/records/table.h"
#include "common/records/tape_drive_record.h"
#include "common/records/tape_record.h"

namespace records {

/// Makes every file that the directory lacks.
[[nodiscard]] bool CreateDatabase(const base::HostPath& directory);

/// Adds the records to their file, making it if need be.
template <class Record>
[[nodiscard]] bool Store(const base::HostPath& directory, const std::vector<Record>& records)
{
    return Table<Record>::OpenOrCreate(directory).InsertAll(records);
}

/// All records of a kind in the order of key 0; none when their file cannot be read.
template <class Record>
std::vector<Record> Load(const base::HostPath& directory)
{
    return Table<Record>(directory / Record::kFileName).All();
}

} // namespace records
