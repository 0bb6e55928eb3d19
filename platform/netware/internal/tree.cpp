/*
 * Finds, reads and changes the entries of one directory tree. A name is turned into its possible
 * readings, and Walk follows each from the root down until one leads to an entry; NameOf goes the
 * other way. Add inserts the entry's row and leaves its attributes to Modify, which checks them
 * against the class and has Apply store them one by one. Values turns stored rows back into values
 * and adds those that are derived from the entry itself. Refusals may come after rows were
 * written, so changes rely on being undone when one is thrown.
 */
#include "platform/netware/internal/tree.h"

#include "platform/base/text.h"
#include "platform/netware/bindery.h"

#include <ranges>

namespace nw::internal {
namespace {

/// The columns of a value; those that its syntax does not use stay empty.
struct StoredValue {
    // For an ACL value this is the name of the protected attribute.
    std::string text;
    // Kept as an id and not as a name, so Values can spell it in the form its caller wants. An ACL
    // value without a target is for [Public].
    std::optional<ObjectId> target;
    base::Bytes address;
    std::uint32_t privileges = 0;
};

template <class Alternative>
const Alternative& As(const ds::Value& value)
{
    // Turns a value of the wrong alternative into a refusal, before std::get would throw an
    // exception of its own.
    Require(std::holds_alternative<Alternative>(value), kSyntaxViolation);
    return std::get<Alternative>(value);
}

StoredValue Store(const Tree& tree, Syntax syntax, const ds::Value& value)
{
    switch (syntax) {
    case Syntax::Text: return {.text = As<std::string>(value)};
    // The name has to lead to an existing entry of this tree, or Get refuses the value.
    case Syntax::Name: return {.target = tree.Get(As<std::string>(value))};
    case Syntax::Address: return {.address = {As<NetAddress>(value).begin(), As<NetAddress>(value).end()}};
    case Syntax::Acl: break;
    }
    const auto& acl = As<ds::Acl>(value);
    const bool isPublic = base::EqualsIgnoringCase(acl.subject, ds::kPublic);
    // The null target is what the rights lookup reads as [Public]; other subjects must be found in
    // the tree.
    return {acl.protectedAttribute, isPublic ? std::nullopt : std::optional(tree.Get(acl.subject)), {}, acl.privileges};
}

std::optional<ObjectType> BinderyType(std::string_view className)
{
    // The comparison is exact, so it needs the class name as the definition spells it. Other
    // classes get no bindery type, which keeps their entries out of bindery listings.
    if (className == "User")
        return ObjectType::User;
    return className == "Group" ? std::optional(ObjectType::Group) : std::nullopt;
}

Tree FirstUsable(Database& database, std::initializer_list<const char*> queries, std::string_view nameContext)
{
    Require(HasDirectoryClient(database), kClientFailure);
    for (const char* query : queries) {
        // The first query that gives a name decides. If no reachable server belongs to that tree
        // the call is refused, and later queries are not tried.
        if (const auto name = database.Value<std::string>(query)) {
            Require(database.Exists("SELECT 1 FROM servers s JOIN objects e ON e.id = s.entry "
                                    "WHERE s.reachable AND e.tree = ?",
                                    *name),
                    kNoTree);
            return {database, *name, nameContext};
        }
    }
    throw Refusal(kNoTree);
}

constexpr const char* kLoginTree = "SELECT tree FROM objects WHERE id = (SELECT directory_user FROM workstation)";
constexpr const char* kPreferredTree = "SELECT preferred_tree FROM workstation";
// The primary connection comes first, then the others by position. The joins leave out bindery
// servers, as they have no entry.
constexpr const char* kAttachedTree = "SELECT e.tree FROM connections c JOIN servers s ON s.name = c.server "
                                      "JOIN objects e ON e.id = s.entry ORDER BY c.is_primary DESC, c.position";

} // namespace

// Trailing underscores and blanks are padding, and blanks inside become underscores: "Acme Corp__"
// gives "ACME_CORP". A name of padding alone gives an empty one, because npos + 1 is 0.
std::string PlainTreeName(std::string_view tree)
{
    // Callers that take the padding for blanks do the same to an underscore inside the name.
    std::string name = base::ToUpper(tree.substr(0, tree.find_last_not_of("_ ") + 1));
    std::ranges::replace(name, ' ', '_');
    return name;
}

// The root is the one entry of a tree without a parent. Looking it up here means that a Tree can't
// exist for an unknown name.
Tree::Tree(Database& database, std::string_view name, std::string_view nameContext)
    : database_(database),
      name_(PlainTreeName(name)),
      nameContext_(nameContext),
      root_(
          Require(database.Value<ObjectId>("SELECT id FROM objects WHERE parent IS NULL AND tree = ?", name_), kNoTree))
{
}

Tree Tree::Current(Database& database, std::string_view nameContext)
{
    // The tree of the directory login goes before the preferred one; Preferred swaps these two.
    return FirstUsable(database, {kLoginTree, kPreferredTree, kAttachedTree}, nameContext);
}

Tree Tree::Preferred(Database& database, std::string_view nameContext)
{
    return FirstUsable(database, {kPreferredTree, kLoginTree, kAttachedTree}, nameContext);
}

Tree Tree::OfServer(Database& database, const Server& server, std::string_view nameContext)
{
    // Unlike Current and Preferred, this does not ask whether a server of the tree is reachable.
    Require(HasDirectoryClient(database), kClientFailure);
    return {database, server.tree, nameContext};
}

bool Tree::Holds(ObjectId object) const
{
    // Bindery objects have no tree, so they are not held by one.
    return database_.Exists("SELECT 1 FROM objects WHERE id = ? AND tree = ?", object, name_);
}

std::optional<ObjectId> Tree::Walk(std::span<const NamePart> name) const
{
    std::optional<ObjectId> entry = root_;
    // Names start with the object itself, so they are followed backwards. CN=ANNA, OU=SALES,
    // O=ACME looks for ACME under the root, then SALES, then ANNA. An empty name stays at the
    // root.
    for (const NamePart& part : name | std::views::reverse) {
        // A part without a type fits an entry of whatever naming. Once a part is not found the
        // parent is null, which equals nothing, so the remaining steps find nothing either.
        entry = database_.Value<ObjectId>("SELECT id FROM objects WHERE parent = ? AND name = ? AND ? IN ('', naming)",
                                          entry, base::ToUpper(part.name), part.type);
    }
    return entry;
}

std::optional<ObjectId> Tree::Find(std::string_view name) const
{
    // The order of the readings matters: the first that exists wins, even if a later one exists
    // too.
    for (const FullName& reading : Readings(name, nameContext_)) {
        if (const auto entry = Walk(reading))
            return entry;
    }
    return std::nullopt;
}

ObjectId Tree::Get(std::string_view name) const
{
    return Require(Find(name), kNoSuchEntry);
}

FullName Tree::NameOf(ObjectId entry) const
{
    FullName name;
    while (entry != root_) {
        // A container is older than what it holds, which also ends the walk in a damaged file.
        auto row = database_.Query("SELECT naming, spelling, parent FROM objects WHERE id = ? AND parent < id", entry);
        // Also refuses an object that is not below this root, since its climb ends at a row
        // without a parent.
        Require(row.Next(), kNoSuchEntry);
        name.push_back({row.Text(0), row.Text(1)});
        entry = row.Get<ObjectId>(2);
    }
    return name;
}

ds::ClassDefinition Tree::ClassOf(ObjectId entry) const
{
    // Bindery objects have no class and are refused as if they were not there.
    const auto name = database_.Value<std::string>("SELECT class FROM objects WHERE id = ?", entry);
    return ExpandClass(database_, name_, Require(name, kNoSuchEntry));
}

std::vector<ObjectId> Tree::Children(ObjectId container) const
{
    // The id condition follows the same rule as NameOf, that a container is older than its
    // contents. Names are compared in their upper-case form.
    return database_.Column<ObjectId>("SELECT id FROM objects WHERE parent = ?1 AND id > ?1 ORDER BY name", container);
}

Tree::Place Tree::PlaceOf(std::string_view name) const
{
    for (const FullName& reading : Readings(name, nameContext_)) {
        // An empty reading is [Root], which has no container to lie in.
        Require(!reading.empty(), kIllegalEntryName);
        // Only the container has to exist; whether the name is taken is left to Add. For
        // ANNA.SALES the walk covers SALES, and ANNA is handed back as the new name.
        if (const auto container = Walk(std::span(reading).subspan(1)))
            return {*container, reading.front()};
    }
    throw Refusal(kNoSuchEntry);
}

ObjectId Tree::Add(const Place& place, const std::vector<ds::AttributeValue>& values)
{
    std::optional<std::string> className;
    std::vector<ds::Change> changes;
    for (const auto& [attribute, value] : values) {
        // The class is taken out of the list because it selects the definition and goes into the
        // entry's own row; Modify would refuse it as an attribute.
        if (base::EqualsIgnoringCase(attribute, kObjectClass))
            className = As<std::string>(value);
        else
            changes.push_back({ds::ChangeKind::AddValue, attribute, value});
    }
    const ds::ClassDefinition definition = ExpandClass(database_, name_, Require(className, kMissingMandatory));
    const std::string name = base::ToUpper(place.name.name);
    // Entries in one container must differ by name alone: a group can't share the name of a user
    // there, whatever the case of the letters.
    Require(!database_.Exists("SELECT 1 FROM objects WHERE parent = ? AND name = ?", place.container, name),
            kEntryExists);
    // The class must be one that entries can be made of, and it needs a naming attribute, since
    // the checks and the insert below use the first one.
    Require((definition.flags & ds::kEffectiveClass) && !definition.naming.empty(), kNoSuchClass);
    Require(ContainsName(definition.containment, ClassOf(place.container).name), kIllegalContainment);
    // A typed name must use the first naming attribute of the class. If that is CN, a name given
    // as OU= is refused, while a typeless one takes on CN.
    Require(place.name.type.empty() || place.name.type == definition.naming.front(), kIllegalEntryName);

    // The upper-case name is for lookups, and the spelling keeps the letters as given for NameOf.
    const auto entry = static_cast<ObjectId>(
        database_.Insert("INSERT INTO objects(tree, parent, name, spelling, naming, class, type, security) VALUES(?, "
                         "?, ?, ?, ?, ?, ?, ?)",
                         name_, place.container, name, place.name.name, definition.naming.front(), definition.name,
                         BinderyType(definition.name), kLoggedReadSupervisorWrite));
    // The row has to exist by now, as Modify reads the class from it. The call is needed even
    // without changes, because it also checks the mandatory attributes.
    Modify(entry, changes);
    return entry;
}

void Tree::Modify(ObjectId entry, const std::vector<ds::Change>& changes)
{
    const ds::ClassDefinition definition = ClassOf(entry);
    for (const ds::Change& change : changes) {
        // Takes the attribute's name from its definition, so the comparison with the class
        // attribute does not depend on the caller's spelling.
        const std::string_view attribute = FindAttribute(change.attribute).name;
        Require(attribute != kObjectClass &&
                    (ContainsName(definition.optional, attribute) || ContainsName(definition.mandatory, attribute)),
                kIllegalAttribute);
        Apply(entry, change);
    }
    // Checked after the last change, so a mandatory attribute may be cleared and given a new value
    // in one call. Only emptiness matters here, hence the speller that spells nothing. An
    // attribute that names the entry is met by the entry's own name.
    for (const std::string& attribute : definition.mandatory)
        Require(!Values(entry, attribute, [](ObjectId) { return ""; }).empty(), kMissingMandatory);
}

void Tree::Apply(ObjectId entry, const ds::Change& change)
{
    const Attribute& attribute = FindAttribute(change.attribute);
    if (change.kind == ds::ChangeKind::ClearAttribute) {
        database_.Execute("DELETE FROM entry_values WHERE entry = ? AND attribute = ?", entry, attribute.name);
        return;
    }
    const StoredValue value = Store(*this, attribute.syntax, change.value);
    const auto run = [&](std::string_view statement) {
        return database_.Execute(statement, entry, attribute.name, value.text, value.target, value.address,
                                 value.privileges) != 0;
    };
    // All columns are compared, with IS because a null target must equal a null target. Text
    // ignores case, so removing "sales" also removes "Sales".
    const bool wasThere = run("DELETE FROM entry_values WHERE (entry, attribute, text, target, address, privileges) "
                              "IS (?, ?, ?, ?, ?, ?)");
    if (change.kind == ds::ChangeKind::AddValue) {
        // The refusal undoes the removal above.
        Require(!wasThere, kDuplicateValue);
        run("INSERT INTO entry_values VALUES(?, ?, ?, ?, ?, ?)");
    }
    // Removing a value demands that it was there. A kind other than adding or removing gets past
    // this point either way.
    Require(wasThere || change.kind != ds::ChangeKind::RemoveValue, kNoSuchValue);
}

std::vector<ds::Value> Tree::Values(ObjectId entry, std::string_view name, const Speller& spell) const
{
    const Attribute& attribute = FindAttribute(name);
    std::vector<ds::Value> values;
    // The class is not kept among the values: it comes from the entry's row, followed by its
    // superclasses.
    if (attribute.name == kObjectClass) {
        const ds::ClassDefinition definition = ClassOf(entry);
        values.emplace_back(definition.name);
        values.insert(values.end(), definition.superClasses.begin(), definition.superClasses.end());
    } else if (const FullName own = NameOf(entry); !own.empty() && own.front().type == attribute.name) {
        // The entry's own name is the first value of its naming attribute, ahead of stored ones.
        values.emplace_back(own.front().name);
    }
    // Values come in the order in which they were stored.
    for (const sql::Row& row : database_.Query("SELECT text, target, address, privileges FROM entry_values "
                                               "WHERE entry = ? AND attribute = ? ORDER BY rowid",
                                               entry, attribute.name)) {
        // Spelled before the syntax is looked at; a null target matters for ACL values, where it
        // means [Public].
        const std::string target = row.IsNull(1) ? std::string(ds::kPublic) : spell(row.Get<ObjectId>(1));
        NetAddress address{};
        // Copies no more than the address can hold; a shorter or empty blob leaves the rest zero.
        std::ranges::copy(base::AsText(row.Blob(2)).substr(0, address.size()), address.begin());
        switch (attribute.syntax) {
        case Syntax::Text: values.emplace_back(row.Text(0)); break;
        case Syntax::Name: values.emplace_back(target); break;
        case Syntax::Address: values.emplace_back(address); break;
        case Syntax::Acl: values.emplace_back(ds::Acl{row.Text(0), target, row.Get<std::uint32_t>(3)}); break;
        }
    }
    return values;
}

} // namespace nw::internal
