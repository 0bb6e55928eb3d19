#pragma once

#include "common/records/record.h"

namespace records {

/// The login with which the product enters one file server on behalf of one user.
struct PasswordRecord {
    static constexpr std::size_t kSize = 62;
    static constexpr std::string_view kFileName = "TWPASSWD.DB";
    static constexpr base::FileAccess kFileAccess = base::FileAccess::OwnerOnly;
    static constexpr std::size_t kMaxPasswordLength = 49;
    enum Key { ByOwnerAndServer };

    ObjectId ownerId = 0;
    ObjectId serverId = 0;
    ObjectId loginNameId = 0;
    std::string scrambledPassword; ///< may hold NULs
    base::SourceBytes source;

    /// Leaves nothing of the old password in the record, also behind its length.
    void ReplacePassword(std::string scrambled);

    static btrieve::Layout FileLayout();
    static std::optional<PasswordRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const PasswordRecord&) const = default;
};

} // namespace records
