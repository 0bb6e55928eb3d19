#pragma once

// The three tables of supported media, boards and devices that the product keeps on each server.
// A reader gives nothing when the server has no product home, or the table cannot be read whole, is too long, or
// holds fewer records than it announces.

#include "platform/base/bytes.h"

#include <array>
#include <optional>

namespace twstatus {

struct IdentifierPair {
    std::int16_t first = -1;
    std::int16_t second = -1;

    bool IsNone() const { return *this == IdentifierPair(); }
    bool operator==(const IdentifierPair&) const = default;
};

// Each record keeps its bytes, of which only a few have a meaning here.

struct MediaSubRecord {
    std::string text;
    IdentifierPair pair;
    IdentifierPair device;
    base::Bytes bytes;
};

struct MediaTableRecord {
    std::string name;
    IdentifierPair ownPair;
    std::array<IdentifierPair, 8> devices;
    std::vector<MediaSubRecord> subRecords;
    base::Bytes bytes; ///< the fixed part
};

struct DeviceTableRecord {
    IdentifierPair pair;
    IdentifierPair listPair; ///< shared by the devices that are listed together
    base::Bytes bytes;
};

struct MediaRecords {
    std::size_t count = 0; ///< in the whole table
    std::vector<MediaTableRecord> records;
};

/// The first records, at most `maximum`.
std::optional<MediaRecords> ReadMediaRecords(std::string_view server, std::size_t maximum);
/// Those of the first record with exactly that name.
std::optional<std::vector<MediaSubRecord>> ReadMediaSubRecords(std::string_view server, std::string_view name);
/// The name of the first record that holds such a sub-record, or else of the table's first record.
/// Nothing matches unless `mustBeZero` is 0.
std::optional<std::string> MediaNameForSubRecord(std::string_view server, std::string_view text, int mustBeZero,
                                                 IdentifierPair pair);
std::optional<std::string> MediaNameForSubRecord(std::string_view server, std::string_view text, std::int16_t first,
                                                 int mustBeZero, std::int16_t second);
/// All sub-records of the device's own record, or its one sub-record in a record that devices share.
std::optional<std::vector<MediaSubRecord>> ReadMediaForDevice(std::string_view server, IdentifierPair device);
/// The name of the last record that lists the device; empty when none does.
std::optional<std::string> MediaNameForDevice(std::string_view server, IdentifierPair device);

/// The list with the first word of the first 16 records' names appended, where there is one; unchanged when
/// there is no table.
std::vector<std::string> ListMediaTypeNames(std::string_view server, std::vector<std::string> list = {});
std::optional<std::string> FirstMediaTypeName(std::string_view server);

std::optional<std::vector<base::Bytes>> ReadBoards(std::string_view server);

std::optional<std::vector<DeviceTableRecord>> ReadDevicesByPair(std::string_view server, IdentifierPair listPair);
struct DeviceLookup {
    bool found = false;
    DeviceTableRecord device;
};
std::optional<DeviceLookup> ReadDevice(std::string_view server, IdentifierPair pair);

} // namespace twstatus
