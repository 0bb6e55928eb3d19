#pragma once

#include "platform/netware/directory.h"
#include "platform/netware/internal/classes.h"
#include "platform/netware/internal/names.h"

namespace nw::internal {

/// The stored objects of one directory tree, seen from a name context. It keeps to the schema but checks no rights.
class Tree {
public:
    Tree(Database& database, std::string_view name, std::string_view nameContext = ds::kRoot);

    /// The workstation's tree, which needs the directory client and a server of the tree within reach.
    static Tree Current(Database& database, std::string_view nameContext = ds::kRoot);
    /// As `Current`, but the preferred tree comes before that of the login.
    static Tree Preferred(Database& database, std::string_view nameContext = ds::kRoot);
    static Tree OfServer(Database& database, const Server& server, std::string_view nameContext = ds::kRoot);

    const std::string& Name() const { return name_; }
    ObjectId Root() const { return root_; }
    bool Holds(ObjectId object) const;

    std::optional<ObjectId> Find(std::string_view name) const;
    ObjectId Get(std::string_view name) const;
    FullName NameOf(ObjectId entry) const;
    ds::ClassDefinition ClassOf(ObjectId entry) const;
    std::vector<ObjectId> Children(ObjectId container) const;

    struct Place {
        ObjectId container;
        NamePart name;
    };
    /// Where an object of that name would lie.
    Place PlaceOf(std::string_view name) const;
    ObjectId Add(const Place& place, const std::vector<ds::AttributeValue>& values);
    void Modify(ObjectId entry, const std::vector<ds::Change>& changes);

    using Speller = std::function<std::string(ObjectId)>;
    std::vector<ds::Value> Values(ObjectId entry, std::string_view attribute, const Speller& spell) const;

private:
    std::optional<ObjectId> Walk(std::span<const NamePart> name) const;
    void Apply(ObjectId entry, const ds::Change& change);

    Database& database_;
    std::string name_;
    std::string nameContext_;
    ObjectId root_;
};

/// As stored: upper case, without the padding.
std::string PlainTreeName(std::string_view tree);

} // namespace nw::internal
