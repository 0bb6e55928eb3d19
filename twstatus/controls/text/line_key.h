#pragma once

#include <cstdint>

namespace twstatus {

/// Names a line of a text list. Only the list's owner interprets it, but later lines have larger keys.
using LineKey = std::int64_t;
constexpr LineKey kNoKey = -1;

/// The lines from one key to another, both included.
struct KeyRange {
    LineKey low = kNoKey;
    LineKey high = kNoKey;

    bool IsEmpty() const { return low == kNoKey; }
    bool Contains(LineKey key) const { return !IsEmpty() && low <= key && key <= high; }
    bool operator==(const KeyRange&) const = default;
};

} // namespace twstatus
