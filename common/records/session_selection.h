#pragma once

#include "common/records/date_time.h"
#include "common/records/directory_record.h"
#include "common/records/record.h"
#include "common/records/session_record.h"

namespace records {

/// The session or directory that the operator chose to act on, as the job and tape dialogs hand it to their caller.
struct SessionSelection {
    static constexpr std::size_t kSize = 352;

    std::uint16_t reserved = 0;
    std::uint32_t id = 0; ///< on entry, the row to select; 0: the first
    Stamp started;
    std::uint16_t type = 0;
    std::uint16_t method = 0; ///< of a session
    std::uint32_t flagsOrDestinationHostId = 0;
    std::uint32_t startBlockOrDestinationPathId = 0;
    std::string name;
    std::uint16_t sessionNumber = 0;
    std::uint32_t tapeId = 0; ///< of a session
    base::SourceBytes source;

    void Select(const SessionRecord& session, std::string sourceName);
    /// Leaves the fields that only a session has as they are.
    void Select(const DirectoryRecord& directory, std::string sourceName);

    static std::optional<SessionSelection> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const SessionSelection&) const = default;
};

} // namespace records
