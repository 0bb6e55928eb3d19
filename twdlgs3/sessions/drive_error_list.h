#pragma once

#include "common/records/drive_error_record.h"
#include "twdlgs3/sessions/record_list.h"

namespace twdlgs3 {

/// The log of a drive or of a tape. Entries that report no error are listed only when the product INI has ERRORS in
/// its section [DATABASE] set.
class CDriveErrorColList final : public RecordColList {
public:
    CDriveErrorColList(records::DriveErrorRecord::Key key, std::uint32_t id);

    /// Nothing acts on an entry, so the list always opens afresh.
    void FillRows(ListPosition) override;

private:
    void AddRecordRow(const records::DriveErrorRecord& entry);

    records::DriveErrorRecord::Key key_;
    std::uint32_t id_;
};

} // namespace twdlgs3
