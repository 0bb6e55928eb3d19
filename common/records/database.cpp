/*
 * Opens or creates one file for each listed record type.
 */
#include "common/records/database.h"

namespace records {
namespace {

template <class... Records>
bool CreateFiles(const base::HostPath& directory)
{
    // The fold stops at the first file that fails; those made before it stay.
    return (Table<Records>::OpenOrCreate(directory).IsOpen() && ...);
}

} // namespace

bool CreateDatabase(const base::HostPath& directory)
{
    return CreateFiles<DirectoryRecord, DriveErrorRecord, JobRecord, LocationRecord, NodeRecord, ObjectRecord,
                       PasswordRecord, PoolRecord, SessionRecord, TapeDriveRecord, TapeRecord>(directory);
}

} // namespace records
