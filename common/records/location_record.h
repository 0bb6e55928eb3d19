#pragma once

#include "common/records/record.h"

namespace records {

struct Address {
    std::string phoneNumber;
    std::string street;
    std::string city;
    std::string state;
    std::string zipCode;
    std::string country;

    bool operator==(const Address&) const = default;
};

/// A place where media are kept off site, and who ships them there.
struct LocationRecord {
    static constexpr std::size_t kSize = 578;
    static constexpr std::string_view kFileName = "TWLOCID.DB";
    /// Names that differ only in case are different locations, so their key allows duplicates.
    enum Key { ById, ByLocationName };

    std::uint32_t id = 0;
    std::string locationName;
    std::string name;
    std::string accountNumber;
    std::string contact;
    Address address;
    std::string senderCompany;
    std::string senderName;
    Address senderAddress;
    std::string comment;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<LocationRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const LocationRecord&) const = default;
};

} // namespace records
