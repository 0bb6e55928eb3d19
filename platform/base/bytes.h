#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

/// Reads the little-endian fields of a fixed-layout record by offset.
/// A field that does not lie wholly inside the record reads as zero or empty and clears `Ok`,
/// so a decoder reads all its fields and asks once at the end.
class RecordReader {
public:
    explicit RecordReader(ByteView record) : record_(record) {}

    std::uint8_t U8(std::size_t offset) const { return static_cast<std::uint8_t>(Number(offset, 1)); }
    std::uint16_t U16(std::size_t offset) const { return static_cast<std::uint16_t>(Number(offset, 2)); }
    std::uint32_t U32(std::size_t offset) const { return Number(offset, 4); }
    std::int16_t I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

    /// The text up to the field's first NUL, or all `width` bytes when it has none.
    std::string Text(std::size_t offset, std::size_t width) const;
    ByteView Slice(std::size_t offset, std::size_t width) const;

    bool Ok() const { return ok_; }

private:
    std::uint32_t Number(std::size_t offset, std::size_t width) const;

    ByteView record_;
    mutable bool ok_ = true;
};

/// Writes little-endian fields into a record by offset and leaves every other byte as it is.
/// Layouts are ours, so a field outside the record is a programming error: it throws std::out_of_range.
class RecordWriter {
public:
    explicit RecordWriter(std::span<std::uint8_t> record) : record_(record) {}

    void U8(std::size_t offset, std::uint8_t value) { Number(offset, 1, value); }
    void U16(std::size_t offset, std::uint16_t value) { Number(offset, 2, value); }
    void U32(std::size_t offset, std::uint32_t value) { Number(offset, 4, value); }
    void I16(std::size_t offset, std::int16_t value) { U16(offset, static_cast<std::uint16_t>(value)); }
    void I32(std::size_t offset, std::int32_t value) { U32(offset, static_cast<std::uint32_t>(value)); }

    /// Stores at most `width` - 1 characters and pads with NULs. A field that already reads as `text` is
    /// left alone, so that decoding and encoding a record changes none of its bytes.
    void Text(std::size_t offset, std::size_t width, std::string_view text);
    /// As `Text`, for a field whose text may fill it to the last byte.
    void UnterminatedText(std::size_t offset, std::size_t width, std::string_view text);
    void Slice(std::size_t offset, ByteView bytes);

private:
    std::span<std::uint8_t> Field(std::size_t offset, std::size_t width) const;
    void Number(std::size_t offset, std::size_t width, std::uint32_t value);

    std::span<std::uint8_t> record_;
};

} // namespace base
