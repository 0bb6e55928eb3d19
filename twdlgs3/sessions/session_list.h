#pragma once

#include "common/records/session_record.h"
#include "twdlgs3/sessions/record_list.h"

namespace twdlgs3 {

class ObjectNames;

/// The sessions of a job or of a tape.
class CSessionColList final : public RecordColList {
public:
    /// Hidden: "1" once the row's tape is known to be erased, else "0".
    static constexpr int kErasedColumn = 17;

    CSessionColList(records::SessionRecord::Key key, std::uint32_t id);

    void FillRows(ListPosition position) override;

private:
    void AddRecordRow(const records::SessionRecord& session, ObjectNames& names);

    records::SessionRecord::Key key_;
    std::uint32_t id_;
};

} // namespace twdlgs3
