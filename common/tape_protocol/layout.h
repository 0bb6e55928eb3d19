#pragma once

// Decoding and encoding by a list of fields, for records of the wire: unlike stored ones, they keep no unnamed bytes.

#include "platform/base/record_fields.h"

#include <optional>

namespace tape {

/// Empty when there are fewer than `Record::kSize` bytes; more do no harm.
template <class Record, class Layout>
std::optional<Record> DecodeWith(Layout layout, base::ByteView bytes)
{
    if (bytes.size() < Record::kSize)
        return std::nullopt;
    Record record;
    const base::FieldDecoder reader(bytes);
    layout(reader, record);
    return record;
}

/// Bytes that belong to no field are zero.
template <class Record, class Layout>
base::Bytes EncodeWith(Layout layout, const Record& record)
{
    base::Bytes bytes(Record::kSize);
    base::FieldEncoder writer(bytes);
    layout(writer, record);
    return bytes;
}

} // namespace tape
