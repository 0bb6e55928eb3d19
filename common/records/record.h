#pragma once

// What the records of the product's database have in common. Each is a value type with its size in bytes, one
// `Decode` and one `Encode`; bytes that no field names survive the two. Texts are Windows-1252 and are cut to their
// fields when encoded. A record that has a keyed file also gives the file's name, key numbers and layout.

#include "platform/base/files.h"
#include "platform/base/record_fields.h"
#include "platform/btrieve/layout.h"

namespace records {

/// The id of an ObjectRecord; 0 stands for none.
using ObjectId = std::uint32_t;

constexpr btrieve::Field IntegerField(std::size_t offset, std::size_t length = 4)
{
    return {btrieve::FieldType::Integer, offset, length};
}

constexpr btrieve::Field TextField(std::size_t offset, std::size_t length)
{
    return {btrieve::FieldType::Text, offset, length};
}

inline btrieve::Key UniqueKey(std::vector<btrieve::Field> segments)
{
    return {std::move(segments), btrieve::Duplicates::Refused};
}

inline btrieve::Key SharedKey(std::vector<btrieve::Field> segments)
{
    return {std::move(segments), btrieve::Duplicates::Allowed};
}

/// The id that a record begins with. One inserted with the id 0 gets the next free one.
inline btrieve::Key IdKey()
{
    return UniqueKey({{btrieve::FieldType::AutoIncrement, 0, 4}});
}

} // namespace records
