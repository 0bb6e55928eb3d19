#pragma once

#include "common/records/record.h"

namespace records {

/// A name that other records refer to by its id: a user, a server, a path or a set.
struct ObjectRecord {
    static constexpr std::size_t kSize = 526;
    static constexpr std::string_view kFileName = "TWOBJECT.DB";
    enum Key { ById, ByName, ByType };

    ObjectId id = 0;
    std::uint16_t type = 0; ///< 0: a plain name
    ObjectId hostId = 0;    ///< the object that this one belongs to
    std::string name;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<ObjectRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const ObjectRecord&) const = default;
};

} // namespace records
