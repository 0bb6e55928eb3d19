#pragma once

// What a record file holds: records of one length, and the keys that find and order them.

#include "platform/base/bytes.h"

#include <optional>

namespace btrieve {

enum class FieldType : std::uint8_t {
    Integer = 1,        ///< unsigned and little-endian, 1 to 4 bytes; ordered by value
    Text = 11,          ///< ends at its first NUL; case does not count
    AutoIncrement = 15, ///< an integer that is a key by itself; a record inserted with 0 gets the greatest plus 1
};

/// A part of a record.
struct Field {
    FieldType type = FieldType::Integer;
    std::size_t offset = 0;
    std::size_t length = 0;

    bool FitsIn(std::size_t recordLength) const;
    /// The field's value in a form whose byte order is the order of the values.
    base::Bytes SortForm(base::ByteView value) const;
    base::ByteView In(base::ByteView record) const { return record.subspan(offset, length); }
};

enum class Duplicates { Refused, Allowed };

struct Key {
    std::vector<Field> segments;
    Duplicates duplicates = Duplicates::Refused;

    /// The record's value of this key: its segments one after another.
    base::Bytes ValueIn(base::ByteView record) const;
    /// Bytes behind the value do not count, and a text at its end may be cut short. Empty when more is missing.
    std::optional<base::Bytes> SortForm(base::ByteView value) const;
};

struct Layout {
    std::size_t recordLength = 0;
    /// By key number.
    std::vector<Key> keys;

    bool IsValid() const;
};

/// The value of a 4-byte integer key.
base::Bytes IntegerValue(std::uint32_t number);

} // namespace btrieve
