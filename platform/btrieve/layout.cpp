/*
 * Checks layouts and turns key values into bytes that a plain byte comparison puts in key order.
 * Key::ValueIn cuts the value out of a record, and Key::SortForm converts it segment by segment
 * through Field::SortForm. Fields are cut without a check of their bounds here, so the layout has
 * to pass Layout::IsValid first.
 */
#include "platform/btrieve/layout.h"

#include "platform/base/text.h"

#include <algorithm>

namespace btrieve {
namespace {

constexpr std::size_t kMaxRecordLength = 0xFFFF;

bool IsValidKey(const Key& key, std::size_t recordLength)
{
    return !key.segments.empty() && std::ranges::all_of(key.segments, [&](const Field& segment) {
        // An automatic number must stand alone, because Store::AssignNumber looks at the key's
        // first segment and takes the greatest entry of the whole key as the greatest number.
        return segment.FitsIn(recordLength) && (segment.type != FieldType::AutoIncrement || key.segments.size() == 1);
    });
}

} // namespace

bool Field::FitsIn(std::size_t recordLength) const
{
    const bool isNumber = type == FieldType::Integer || type == FieldType::AutoIncrement;
    const bool isKnown = type == FieldType::Text || (isNumber && length <= sizeof(std::uint32_t));
    // The offset is compared first so that the subtraction cannot wrap. In an 18-byte record, 4
    // bytes at offset 16 are refused, since 4 > 2.
    return isKnown && length > 0 && offset <= recordLength && length <= recordLength - offset;
}

base::Bytes Field::SortForm(base::ByteView value) const
{
    // Reversed, the most significant byte leads: 256 (00 01) becomes 01 00 and sorts behind 2,
    // which becomes 00 02.
    if (type != FieldType::Text)
        return {value.rbegin(), value.rend()};

    // Byte by byte, so that a file's order does not depend on the workstation that wrote it.
    base::Bytes form;
    for (const char byte : base::RecordReader(value).Text(0, value.size()))
        form.push_back(static_cast<std::uint8_t>(base::ToUpper(byte)));
    // The closing zero sorts "A" before "AB" whatever the next segment holds.
    form.push_back(0);
    return form;
}

base::Bytes Key::ValueIn(base::ByteView record) const
{
    base::Bytes value;
    for (const Field& segment : segments)
        std::ranges::copy(segment.In(record), std::back_inserter(value));
    return value;
}

std::optional<base::Bytes> Key::SortForm(base::ByteView value) const
{
    base::Bytes form;
    for (const Field& segment : segments) {
        const bool mayBeShort = segment.type == FieldType::Text && &segment == &segments.back();
        // With an 8-byte text before a 2-byte number, a value of 8 bytes gives nothing: the text
        // takes them all and the number finds 0 of 2.
        if (value.size() < segment.length && !mayBeShort)
            return std::nullopt;
        const std::size_t length = std::min(segment.length, value.size());
        std::ranges::copy(segment.SortForm(value.first(length)), std::back_inserter(form));
        value = value.subspan(length);
    }
    return form;
}

bool Layout::IsValid() const
{
    return recordLength <= kMaxRecordLength && !keys.empty() &&
           std::ranges::all_of(keys, [&](const Key& key) { return IsValidKey(key, recordLength); });
}

base::Bytes IntegerValue(std::uint32_t number)
{
    base::Bytes value(sizeof number);
    base::RecordWriter(value).U32(0, number);
    return value;
}

} // namespace btrieve
