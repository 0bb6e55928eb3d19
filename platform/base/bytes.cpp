/*
 * Moves numbers and text between a fixed-layout record and C++ values, one field at a time. Each
 * access passes a bounds check first: the reader answers a bad field with an empty slice, from
 * which numbers come out as 0 and texts empty, while the writer throws.
 */
#include "platform/base/bytes.h"

#include <algorithm>
#include <stdexcept>

namespace base {
namespace {

bool Fits(std::size_t offset, std::size_t width, std::size_t size)
{
    // The subtraction runs only once offset <= size, so it cannot wrap, as offset + width could
    // for huge values.
    return offset <= size && width <= size - offset;
}

std::string_view UpToNul(ByteView field)
{
    const std::string_view text = AsText(field);
    return text.substr(0, text.find('\0'));
}

} // namespace

ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteView RecordReader::Slice(std::size_t offset, std::size_t width) const
{
    if (Fits(offset, width, record_.size()))
        return record_.subspan(offset, width);
    ok_ = false;
    return {};
}

std::string RecordReader::Text(std::size_t offset, std::size_t width) const
{
    return std::string(UpToNul(Slice(offset, width)));
}

std::uint32_t RecordReader::Number(std::size_t offset, std::size_t width) const
{
    std::uint32_t value = 0;
    int shift = 0;
    // The first byte is the lowest: 34 12 in hex gives 0x34 | 0x12 << 8 = 0x1234.
    for (const std::uint32_t byte : Slice(offset, width)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::span<std::uint8_t> RecordWriter::Field(std::size_t offset, std::size_t width) const
{
    if (!Fits(offset, width, record_.size()))
        throw std::out_of_range("field outside its record");
    return record_.subspan(offset, width);
}

void RecordWriter::Number(std::size_t offset, std::size_t width, std::uint32_t value)
{
    for (std::uint8_t& byte : Field(offset, width)) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

void RecordWriter::Text(std::size_t offset, std::size_t width, std::string_view text)
{
    // The comparison takes the whole text, before it is cut: with width 4 and the text ABCD, a
    // field that holds ABCD without a NUL stays, but any other ends as ABC and a NUL.
    if (UpToNul(Field(offset, width)) != text)
        UnterminatedText(offset, width, text.substr(0, width - 1));
}

void RecordWriter::UnterminatedText(std::size_t offset, std::size_t width, std::string_view text)
{
    const auto field = Field(offset, width);
    if (UpToNul(field) == text)
        return;
    std::ranges::fill(field, 0);
    std::ranges::copy(AsBytes(text.substr(0, width)), field.begin());
}

void RecordWriter::Slice(std::size_t offset, ByteView bytes)
{
    std::ranges::copy(bytes, Field(offset, bytes.size()).begin());
}

} // namespace base
