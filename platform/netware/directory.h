#pragma once

// The objects of the workstation's directory tree: that of its login, or else the preferred one, or else that of the
// first directory server attached.
//
// Names are typed ("CN=Admin.O=Demo"), typeless ("Admin.Demo") or mixed, and case-blind; "\" quotes a dot. A name
// with a leading dot starts at [Root]. Any other is looked for in the name context, one level higher for each
// trailing dot, and then at [Root].

#include "platform/netware/connections.h"

#include <variant>

namespace nw::ds {

inline constexpr std::string_view kRoot = "[Root]";
/// As a subject: anybody, logged in or not.
inline constexpr std::string_view kPublic = "[Public]";
inline constexpr std::string_view kEntryRights = "[Entry Rights]";
inline constexpr std::string_view kAllAttributesRights = "[All Attributes Rights]";

inline constexpr std::uint32_t kEntryBrowse = 0x01;
inline constexpr std::uint32_t kEntryAdd = 0x02;
inline constexpr std::uint32_t kEntryDelete = 0x04;
inline constexpr std::uint32_t kEntrySupervisor = 0x10;
inline constexpr std::uint32_t kAttributeRead = 0x02;
inline constexpr std::uint32_t kAttributeWrite = 0x04;
inline constexpr std::uint32_t kAttributeSupervisor = 0x20;

// Context flags.
inline constexpr std::uint32_t kTranslateStrings = 0x02;
/// Names are given out without their types.
inline constexpr std::uint32_t kTypelessNames = 0x04;
/// Names are given out in full, not relative to the name context.
inline constexpr std::uint32_t kCanonicalNames = 0x10;

/// A value of the attribute "ACL": what the subject may do with the object and all below it.
struct Acl {
    std::string protectedAttribute;
    std::string subject;
    std::uint32_t privileges = 0;

    bool operator==(const Acl&) const = default;
};

/// The attribute decides whether a text is just that or names an object, which must then exist.
using Value = std::variant<std::string, NetAddress, Acl>;

struct AttributeValue {
    std::string attribute;
    Value value;
};

enum class ChangeKind {
    AddValue = 2,       ///< kDuplicateValue when it is there
    RemoveValue = 3,    ///< kNoSuchValue when it is not
    ClearAttribute = 6, ///< removes all values
    ClearValue = 7,     ///< removes the value if it is there
};

struct Change {
    ChangeKind kind;
    std::string attribute;
    Value value;
};

struct Entry {
    std::string name;
    std::string baseClass;
    bool isContainer = false;
    int subordinates = 0;
};

enum class Scope { OneLevel, Subtree };
enum class ClassMatch { BaseClass, AnyClass };

/// "Admin.Demo" for "CN=Admin.O=Demo"; leading and trailing dots stay.
Result<std::string> RemoveAllTypes(std::string_view name);

/// How names are read and given out. A plain value: there is nothing to free.
class Context {
public:
    /// With no flags and the workstation's default name context. Fault name: "DSCreateContext".
    static Result<Context> Create();

    std::uint32_t Flags() const { return flags_; }
    const std::string& NameContext() const { return nameContext_; }
    /// Both fail under the name "DSSetContext".
    Code SetFlags(std::uint32_t flags);
    Code SetNameContext(std::string_view name);

    Result<std::string> CanonicalizeName(std::string_view name) const;
    Result<std::string> AbbreviateName(std::string_view name) const;

    /// Logs the workstation in to its tree, on a connection to one of the tree's servers, attaching if need be.
    Code Login(std::string_view user, std::string_view password) const;
    Code VerifyObjectPassword(std::string_view name, std::string_view password) const;
    /// kPublic while nobody is logged in.
    Result<std::string> WhoAmI() const;

    /// These three work on the tree of the connection's server.
    Result<std::string> GetServerDN(Connection connection) const;
    Result<ObjectId> MapNameToID(Connection connection, std::string_view name) const;
    Result<std::string> MapIDToName(Connection connection, ObjectId id) const;

    /// "Object Class" must be among the values.
    Code AddObject(std::string_view name, const std::vector<AttributeValue>& values) const;
    /// Makes all the changes or none.
    Code ModifyObject(std::string_view name, const std::vector<Change>& changes) const;
    Code RemoveObject(std::string_view name) const;
    /// Gives the object a password to log in with.
    Code GenerateObjectKeyPair(std::string_view name, std::string_view password) const;

    Result<Entry> ReadObjectInfo(std::string_view name) const;
    /// kNoSuchAttribute when the object has no value. "Object Class" gives the base class, then those above it.
    Result<std::vector<Value>> Read(std::string_view name, std::string_view attribute) const;
    /// As `Read`, for an attribute of texts or names. It fails under the name "DSRead" too.
    Result<std::vector<std::string>> ReadTexts(std::string_view name, std::string_view attribute) const;
    /// The objects directly in a container, sorted by name.
    Result<std::vector<Entry>> List(std::string_view container) const;
    Result<std::vector<Entry>> Search(std::string_view container, Scope scope, std::string_view className,
                                      ClassMatch match) const;

    /// `attribute` is kEntryRights, kAllAttributesRights or an attribute's name.
    Result<std::uint32_t> GetEffectiveRights(std::string_view subject, std::string_view name,
                                             std::string_view attribute) const;

private:
    explicit Context(std::string nameContext) : nameContext_(std::move(nameContext)) {}

    std::uint32_t flags_ = 0;
    std::string nameContext_;
};

} // namespace nw::ds
