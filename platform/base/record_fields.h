#pragma once

// Lets a record state its layout once, for decoding and encoding alike:
//
//     constexpr auto kFields = [](auto& fields, auto& pool) {
//         fields.Number(0, pool.id);
//         fields.Text(4, 13, pool.name);
//     };
//     std::optional<Pool> Pool::Decode(base::ByteView bytes) { return base::DecodeRecord<Pool>(bytes, kFields); }
//     base::Bytes Pool::Encode() const { return base::EncodeRecord(*this, kFields); }
//
// The record has a `kSize` and a member `SourceBytes source`. Encoding changes only the fields that were changed.

#include "platform/base/bytes.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace base {

/// The bytes that a record was decoded from, so that those without a name survive. Empty in a new record.
struct SourceBytes {
    Bytes bytes;

    /// Records are equal when their named fields are.
    bool operator==(const SourceBytes&) const { return true; }
};

/// An integer or enumeration that is as wide as its field.
template <class T>
concept FieldNumber = (std::is_integral_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool> && sizeof(T) <= 4;

class FieldDecoder {
public:
    explicit FieldDecoder(ByteView record) : in_(record) {}

    template <FieldNumber T>
    void Number(std::size_t offset, T& value) const
    {
        value = static_cast<T>(sizeof(T) == 1 ? in_.U8(offset) : sizeof(T) == 2 ? in_.U16(offset) : in_.U32(offset));
    }
    /// True when the field is not 0. `whenSet` is what encoding writes for true, and gives the field's width.
    template <FieldNumber T = std::uint8_t>
    void Flag(std::size_t offset, bool& value, T whenSet = 1) const
    {
        Number(offset, whenSet);
        value = whenSet != 0;
    }
    void Text(std::size_t offset, std::size_t width, std::string& text) const { text = in_.Text(offset, width); }
    void UnterminatedText(std::size_t offset, std::size_t width, std::string& text) const { Text(offset, width, text); }
    /// A length byte and room for `capacity` bytes, which may be NULs.
    void CountedText(std::size_t offset, std::size_t capacity, std::string& text) const
    {
        text = AsText(in_.Slice(offset + 1, std::min<std::size_t>(in_.U8(offset), capacity)));
    }
    /// Four bytes that mean something only inside the program that made the record; they are encoded as 0.
    void Pointer(std::size_t) const {}

private:
    RecordReader in_;
};

class FieldEncoder {
public:
    explicit FieldEncoder(std::span<std::uint8_t> record) : out_(record), present_(record) {}

    template <FieldNumber T>
    void Number(std::size_t offset, T value)
    {
        if constexpr (sizeof(T) == 1)
            out_.U8(offset, static_cast<std::uint8_t>(value));
        else if constexpr (sizeof(T) == 2)
            out_.U16(offset, static_cast<std::uint16_t>(value));
        else
            out_.U32(offset, static_cast<std::uint32_t>(value));
    }
    template <FieldNumber T = std::uint8_t>
    void Flag(std::size_t offset, bool value, T whenSet = 1)
    {
        bool present = false;
        present_.Flag(offset, present, whenSet);
        if (value != present)
            Number(offset, value ? whenSet : T{});
    }
    void Text(std::size_t offset, std::size_t width, std::string_view text) { out_.Text(offset, width, text); }
    void UnterminatedText(std::size_t offset, std::size_t width, std::string_view text)
    {
        out_.UnterminatedText(offset, width, text);
    }
    void CountedText(std::size_t offset, std::size_t capacity, std::string_view text)
    {
        std::string present;
        present_.CountedText(offset, capacity, present);
        if (text == present)
            return;
        text = text.substr(0, capacity);
        out_.U8(offset, static_cast<std::uint8_t>(text.size()));
        out_.Slice(offset + 1, Bytes(capacity));
        out_.Slice(offset + 1, AsBytes(text));
    }
    void Pointer(std::size_t offset) { out_.U32(offset, 0); }

private:
    RecordWriter out_;
    FieldDecoder present_;
};

/// Empty when there are too few bytes; those behind the record do not count.
template <class Record>
std::optional<Record> DecodeRecord(ByteView bytes, const auto& describe)
{
    if (bytes.size() < Record::kSize)
        return std::nullopt;
    Record record;
    record.source.bytes.assign(bytes.begin(), bytes.begin() + Record::kSize);
    const FieldDecoder fields(record.source.bytes);
    describe(fields, record);
    return record;
}

template <class Record>
Bytes EncodeRecord(const Record& record, const auto& describe)
{
    Bytes bytes = record.source.bytes;
    bytes.resize(Record::kSize);
    FieldEncoder fields(bytes);
    describe(fields, record);
    return bytes;
}

} // namespace base
