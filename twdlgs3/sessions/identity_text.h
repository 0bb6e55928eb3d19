#pragma once

// The line above a list that says whose records it holds.

#include "common/records/job_record.h"
#include "common/records/tape_drive_record.h"
#include "common/records/tape_record.h"

namespace twdlgs3 {

QString IdentityText(const records::JobRecord& job);
QString IdentityText(const records::TapeRecord& tape);
QString IdentityText(const records::TapeDriveRecord& drive);

/// The tape's line, and behind it the date on which the tape was erased, if it was.
QString IdentityTextWithErasure(const records::TapeRecord& tape);

} // namespace twdlgs3
