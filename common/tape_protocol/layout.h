#pragma once

// Lets a record state its layout once, as a function that is run with a reader to decode and with a writer to encode.

#include "platform/base/bytes.h"

#include <optional>

namespace tape {

class FieldReader {
public:
    explicit FieldReader(base::ByteView bytes) : record_(bytes) {}

    /// A number or an enum, as wide as its type.
    template <class Value>
    void Number(std::size_t offset, Value& value) const
    {
        static_assert(sizeof(Value) <= 4);
        value = static_cast<Value>(sizeof(Value) == 1   ? record_.U8(offset)
                                   : sizeof(Value) == 2 ? record_.U16(offset)
                                                        : record_.U32(offset));
    }

    /// At most `length` characters; no NUL need follow them.
    void Text(std::size_t offset, std::size_t length, std::string& text) const { text = record_.Text(offset, length); }

private:
    base::RecordReader record_;
};

class FieldWriter {
public:
    explicit FieldWriter(std::span<std::uint8_t> bytes) : record_(bytes) {}

    template <class Value>
    void Number(std::size_t offset, Value value)
    {
        if constexpr (sizeof(Value) == 1)
            record_.U8(offset, static_cast<std::uint8_t>(value));
        else if constexpr (sizeof(Value) == 2)
            record_.U16(offset, static_cast<std::uint16_t>(value));
        else
            record_.U32(offset, static_cast<std::uint32_t>(value));
    }

    void Text(std::size_t offset, std::size_t length, std::string_view text)
    {
        record_.UnterminatedText(offset, length, text);
    }

private:
    base::RecordWriter record_;
};

/// Empty when there are fewer than `Record::kSize` bytes; more do no harm.
template <class Record, class Layout>
std::optional<Record> DecodeWith(Layout layout, base::ByteView bytes)
{
    if (bytes.size() < Record::kSize)
        return std::nullopt;
    Record record;
    FieldReader reader(bytes);
    layout(reader, record);
    return record;
}

/// Bytes that belong to no field are zero.
template <class Record, class Layout>
base::Bytes EncodeWith(Layout layout, const Record& record)
{
    base::Bytes bytes(Record::kSize);
    FieldWriter writer(bytes);
    layout(writer, record);
    return bytes;
}

} // namespace tape
