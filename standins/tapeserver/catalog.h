#pragma once

#include "common/records/database.h"
#include "common/tape_protocol/request_blocks.h"
#include "standins/tapeserver/hardware.h"

namespace tapeserver {

/// Keeps the media database in step with what happens to media. On a server without one it does nothing.
/// Each call refuses before it writes.
class Catalog {
public:
    explicit Catalog(std::string_view server);

    /// `before` has become `after` through the request, in a drive like `device`.
    void NoteNewMedium(const Medium& before, const Medium& after, const tape::NewMedium& request,
                       const tape::TapeDeviceRecord& device);
    void NoteCopy(const Medium& source, const Medium& before, const Medium& after,
                  const tape::TapeDeviceRecord& device);
    void NoteErase(const Medium& medium);

    /// Whether the database shows the change of a medium from `before` to `after`, as one of the calls above makes it.
    bool HasTakenIn(const Medium& before, const Medium& after);

private:
    /// Also makes it the table's current record.
    std::optional<records::TapeRecord> Find(const Medium& medium);
    /// The record of a medium that is not erased and has the serial.
    std::optional<records::TapeRecord> Holder(const std::string& serial);
    /// Whether a medium of the server other than `medium` carries the serial and has not given it up.
    bool IsKeptByAnother(const std::string& serial, const Medium& medium);
    /// For any medium but `medium`.
    bool IsInUse(const std::string& serial, const Medium& medium);
    /// The record that is to describe `after`, made the table's current record.
    std::optional<records::TapeRecord> RecordOf(const Medium& before, const Medium& after);
    void Save(const Medium& before, const Medium& after, std::uint32_t poolId, bool rewritten,
              const tape::TapeDeviceRecord& device);

    std::string server_;
    std::optional<records::Table<records::TapeRecord>> tapes_;
    std::optional<records::Table<records::PoolRecord>> pools_;
};

} // namespace tapeserver
