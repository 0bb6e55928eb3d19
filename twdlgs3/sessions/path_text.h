#pragma once

// The paths that the lists put together from the names in TWOBJECT.DB.

#include "common/records/directory_record.h"
#include "common/records/session_record.h"
#include "twdlgs3/database/object_names.h"

namespace twdlgs3 {

// Each is "host/path(remark)" as far as the record has those parts; empty when the names cannot be read.
QString SourceText(ObjectNames& names, const records::SessionRecord& session);
QString SourceText(ObjectNames& names, const records::DirectoryRecord& directory);
QString DestinationText(ObjectNames& names, const records::DirectoryRecord& directory);

} // namespace twdlgs3
