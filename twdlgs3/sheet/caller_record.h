#pragma once

// From the buffers that the exports are given to typed records, and back.

#include "platform/base/bytes.h"
#include "twdlgs3/sheet/modes.h"

#include <algorithm>

namespace twdlgs3 {

/// A record that goes back into the caller's buffer, if it changed, when this goes. A null buffer reads as zeros.
template <class Record>
class CallerRecord {
public:
    explicit CallerRecord(void* buffer) : buffer_(static_cast<std::uint8_t*>(buffer), buffer ? Record::kSize : 0) {}
    CallerRecord(const CallerRecord&) = delete;
    CallerRecord& operator=(const CallerRecord&) = delete;

    ~CallerRecord()
    {
        if (const base::Bytes bytes = record_.Encode(); !buffer_.empty() && bytes != before_)
            std::ranges::copy(bytes, buffer_.begin());
    }

    Record& operator*() { return record_; }

private:
    std::span<std::uint8_t> buffer_;
    Record record_ = Record::Decode(buffer_).value_or(Record{});
    base::Bytes before_ = record_.Encode();
};

/// The body of an export: runs `Result dialog(Record&)` over the caller's buffer.
template <class Record>
std::uint16_t RunOnBuffer(void* buffer, const auto& dialog)
{
    if (!buffer)
        return DBM_NOT_SAVED;
    CallerRecord<Record> record(buffer);
    return static_cast<std::uint16_t>(dialog(*record));
}

} // namespace twdlgs3
