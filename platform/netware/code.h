#pragma once

// How every call of the network client answers. Each can be made to fail with base::FailNext under its own name;
// the calls of the directory services have "DS" before theirs ("DSAddObject").

#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>

namespace nw {

/// A 16-bit completion code. Servers number theirs 0x89xx and the directory its own below zero; either way of
/// writing a code compares right.
class Code {
public:
    constexpr Code(int value = 0) : bits_(static_cast<std::uint16_t>(value)) {}

    constexpr bool Ok() const { return bits_ == 0; }
    constexpr bool Failed() const { return bits_ != 0; }
    /// For "%x".
    constexpr std::uint16_t Bits() const { return bits_; }
    /// For "%d".
    constexpr std::int16_t Signed() const { return static_cast<std::int16_t>(bits_); }

    friend constexpr bool operator==(Code, Code) = default;
    friend std::ostream& operator<<(std::ostream& out, Code code)
    {
        return out << code.Signed() << " (0x" << std::hex << code.Bits() << std::dec << ')';
    }

private:
    std::uint16_t bits_;
};

/// A value, or the code that says why there is none.
template <class Value>
class [[nodiscard]] Result {
public:
    Result(Value value) : value_(std::move(value)) {}
    Result(Code error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }
    /// kOk when there is a value.
    Code Error() const { return error_; }

    Value& operator*() & { return value_.value(); }
    const Value& operator*() const& { return value_.value(); }
    Value operator*() && { return std::move(value_).value(); }
    Value* operator->() { return &value_.value(); }
    const Value* operator->() const { return &value_.value(); }
    Value ValueOr(Value otherwise) const { return value_.value_or(std::move(otherwise)); }

private:
    std::optional<Value> value_;
    Code error_;
};

inline constexpr Code kOk = 0;

// The workstation's client.
inline constexpr Code kAlreadyAttached = 0x8800;
inline constexpr Code kInvalidConnection = 0x8801;
inline constexpr Code kDriveInUse = 0x8802;
inline constexpr Code kDriveNotMapped = 0x8804;
inline constexpr Code kServerUnreachable = 0x8808;
inline constexpr Code kUnknownServer = 0x880A;
inline constexpr Code kNotAttached = 0x880F;
inline constexpr Code kInvalidParameter = 0x8836;
inline constexpr Code kConnectionTableFull = 0x883F;
/// The directory client is not running, or the site's network.db is missing or damaged.
inline constexpr Code kClientFailure = 0x88FF;

// A file server.
/// The volume is full, or a file on it may grow no further: what was to be written was not.
inline constexpr Code kInsufficientSpace = 0x8901;
inline constexpr Code kNoCreateRight = 0x8984;
inline constexpr Code kNoModifyRight = 0x898C;
inline constexpr Code kNoSuchVolume = 0x8998;
inline constexpr Code kInvalidPath = 0x899C;
inline constexpr Code kNoQueue = 0x89D1;
inline constexpr Code kNoQueueRight = 0x89D3;
inline constexpr Code kNoQueueJob = 0x89D5;
inline constexpr Code kNoJobRight = 0x89D6;
inline constexpr Code kPasswordNotUnique = 0x89D7;
inline constexpr Code kWrongPassword = 0x89DE;
inline constexpr Code kNotItemProperty = 0x89E8;
inline constexpr Code kAlreadyMember = 0x89E9;
inline constexpr Code kNoSuchMember = 0x89EA;
inline constexpr Code kNotSetProperty = 0x89EB;
inline constexpr Code kNoSuchSegment = 0x89EC;
inline constexpr Code kPropertyExists = 0x89ED;
inline constexpr Code kObjectExists = 0x89EE;
inline constexpr Code kIllegalName = 0x89EF;
inline constexpr Code kNoObjectDeleteRight = 0x89F4;
inline constexpr Code kNoObjectCreateRight = 0x89F5;
inline constexpr Code kNoPropertyCreateRight = 0x89F7;
inline constexpr Code kNoPropertyWriteRight = 0x89F8;
inline constexpr Code kNoPropertyReadRight = 0x89F9;
inline constexpr Code kNoSuchProperty = 0x89FB;
inline constexpr Code kNoSuchObject = 0x89FC;
inline constexpr Code kTimedOut = 0x89FE;
inline constexpr Code kNoSuchTrustee = 0x89FE;
inline constexpr Code kServerFailure = 0x89FF;

// The directory.
inline constexpr Code kContextCreationFailed = -328;
inline constexpr Code kNotLoggedIn = -337;
inline constexpr Code kNoSuchEntry = -601;
inline constexpr Code kNoSuchValue = -602;
inline constexpr Code kNoSuchAttribute = -603;
inline constexpr Code kNoSuchClass = -604;
inline constexpr Code kEntryExists = -606;
inline constexpr Code kIllegalAttribute = -608;
inline constexpr Code kMissingMandatory = -609;
inline constexpr Code kIllegalEntryName = -610;
inline constexpr Code kIllegalContainment = -611;
inline constexpr Code kSyntaxViolation = -613;
inline constexpr Code kDuplicateValue = -614;
inline constexpr Code kNoTree = -626;
inline constexpr Code kEntryIsNotLeaf = -629;
inline constexpr Code kDifferentTree = -630;
inline constexpr Code kClassIsBuiltIn = -643;
inline constexpr Code kClassInUse = -644;
inline constexpr Code kClassExists = -645;
inline constexpr Code kDuplicateOptional = -653;
inline constexpr Code kFailedAuthentication = -669;
inline constexpr Code kNoAccess = -672;

} // namespace nw
