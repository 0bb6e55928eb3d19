#pragma once

#include "common/records/directory_record.h"
#include "twdlgs3/sessions/record_list.h"

namespace twdlgs3 {

class ObjectNames;

/// The directories that a job copied or archived.
class CDirColList final : public RecordColList {
public:
    explicit CDirColList(std::uint32_t jobId);

    void FillRows(ListPosition position) override;

private:
    void AddRecordRow(const records::DirectoryRecord& directory, ObjectNames& names);

    std::uint32_t jobId_;
};

} // namespace twdlgs3
