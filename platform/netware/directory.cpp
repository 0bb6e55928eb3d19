/*
 * Carries out the directory calls of a Context, which itself holds just naming flags and a name
 * context. A typical call builds the Tree that the name context or a connection's server points
 * to, finds the entry there, checks the rights of the logged-in user where the call needs them,
 * and then reads or changes the entry. Who is logged in lies in the database and not in the
 * Context, so a login through one context counts for the others too. Entries go back to the caller
 * as names, which Spell writes according to the context's flags.
 */
#include "platform/netware/directory.h"

#include "platform/base/text.h"
#include "platform/netware/internal/objects.h"
#include "platform/netware/internal/rights.h"
#include "platform/netware/internal/tree.h"

namespace nw::ds {
namespace {

using namespace internal;

// The flag asks for names without types, so the sense is turned round here.
bool IsTyped(const Context& context)
{
    return (context.Flags() & kTypelessNames) == 0;
}

std::string Spell(const Context& context, const Tree& tree, ObjectId entry)
{
    const FullName name = tree.NameOf(entry);
    // With name context O=LAB, the entry CN=LASER.O=LAB is spelled in full when kCanonicalNames is
    // set and as CN=LASER otherwise.
    return SpellName(context.Flags() & kCanonicalNames ? ParsedName{name} : Abbreviate(name, context.NameContext()),
                     IsTyped(context));
}

bool UserHas(Database& database, std::uint32_t right, ObjectId entry, std::string_view attribute = kEntryRights)
{
    // True as soon as one of the bits in right is held, so a caller that needs several rights must
    // ask for each by itself. Without an attribute the question is about the entry as a whole.
    return (EffectiveRights(database, DirectoryUser(database), entry, attribute) & right) != 0;
}

Entry Describe(const Context& context, const Tree& tree, ObjectId entry)
{
    const ClassDefinition definition = tree.ClassOf(entry);
    // The number of children is taken from the tree as it stands, including those the user may not
    // browse.
    return {Spell(context, tree, entry), definition.name, (definition.flags & kContainerClass) != 0,
            static_cast<int>(tree.Children(entry).size())};
}

/// What the user may browse below a container, each container before what it holds.
void Collect(Database& database, const Tree& tree, ObjectId container, Scope scope, std::vector<ObjectId>& found)
{
    for (const ObjectId child : tree.Children(container)) {
        if (UserHas(database, kEntryBrowse, child))
            found.push_back(child);
        // The descent does not depend on the browse right: a container hidden from the user is
        // left out, yet what the user may browse below it is still found.
        if (scope == Scope::Subtree)
            Collect(database, tree, child, scope, found);
    }
}

std::vector<Entry> Browse(Database& database, const Context& context, std::string_view container, Scope scope,
                          std::string_view className, ClassMatch match)
{
    const Tree tree = Tree::Current(database, context.NameContext());
    std::vector<ObjectId> found;
    Collect(database, tree, tree.Get(container), scope, found);
    std::vector<Entry> entries;
    for (const ObjectId entry : found) {
        const ClassDefinition definition = tree.ClassOf(entry);
        // An empty class name lets everything through. AnyClass also takes an entry whose class
        // has className among its superClasses; otherwise the entry's own class must bear that
        // name.
        if (className.empty() || base::EqualsIgnoringCase(definition.name, className) ||
            (match == ClassMatch::AnyClass && ContainsName(definition.superClasses, className)))
            entries.push_back(Describe(context, tree, entry));
    }
    return entries;
}

/// The full name of the object, or the likelier reading when there is none.
FullName Complete(Database& database, const Context& context, std::string_view name)
{
    const Tree tree = Tree::Current(database, context.NameContext());
    const auto entry = tree.Find(name);
    return entry ? tree.NameOf(*entry) : Readings(name, context.NameContext()).front();
}

} // namespace

Result<std::string> RemoveAllTypes(std::string_view name)
{
    // Needs no database, hence Answer. An empty name is answered at once and never reaches
    // ParseName; "CN=LASER.O=LAB" becomes "LASER.LAB".
    return Answer("DSRemoveAllTypes", [&] { return name.empty() ? "" : SpellName(ParseName(name), false); });
}

Result<Context> Context::Create()
{
    return Query("DSCreateContext", [](Database& database) {
        // While the directory client is off, the WHERE clause yields no row, and the missing name
        // becomes kContextCreationFailed.
        const auto name = database.Value<std::string>("SELECT name_context FROM workstation WHERE directory_client");
        return Context(Require(name, kContextCreationFailed));
    });
}

Code Context::SetFlags(std::uint32_t flags)
{
    // Replaces the whole set: a flag not passed again is cleared.
    return Answer("DSSetContext", [&] { flags_ = flags; });
}

Code Context::SetNameContext(std::string_view name)
{
    // The name is read as a full one, not relative to the present context, and stored with its
    // types whatever form it came in. The assignment comes last, so a name that cannot be parsed
    // leaves the old context in place.
    return Answer("DSSetContext", [&] { nameContext_ = SpellName({ParseName(name).parts}, true); });
}

Result<std::string> Context::CanonicalizeName(std::string_view name) const
{
    return Query("DSCanonicalizeName",
                 [&](Database& database) { return SpellName({Complete(database, *this, name)}, IsTyped(*this)); });
}

Result<std::string> Context::AbbreviateName(std::string_view name) const
{
    return Query("DSAbbreviateName", [&](Database& database) {
        // Shortens even when kCanonicalNames is set, which is where it differs from Spell.
        return SpellName(Abbreviate(Complete(database, *this, name), nameContext_), IsTyped(*this));
    });
}

Code Context::Login(std::string_view name, std::string_view password) const
{
    return Update("DSLogin", [&](Database& database) {
        const Tree tree = Tree::Preferred(database, nameContext_);
        const ObjectId user = tree.Get(name);
        // The class must be User itself; one derived from it is not accepted. A wrong class and a
        // wrong password give the same code, and both are settled before anything is changed.
        Require(tree.ClassOf(user).name == "User" && HasPassword(database, user, password), kFailedAuthentication);
        SetDirectoryUser(database, user);
        // Best is a server that is attached already, and there one with no bindery login to lose.
        const auto server = database.Value<std::string>(
            "SELECT s.name FROM servers s JOIN objects e ON e.id = s.entry LEFT JOIN connections c ON c.server = "
            "s.name "
            "WHERE s.reachable AND e.tree = ? ORDER BY c.handle IS NULL, c.user NOTNULL AND NOT c.authenticated, s.id",
            tree.Name());
        // Of three servers, one not attached, one attached with a bindery login and one attached
        // with no login, the query picks the last, then the second, then the first; equal ones go
        // by id. It yields nothing when no server of the tree is reachable, and the login ends
        // with kNoTree.
        SetUser(database, Connect(database, Require(server, kNoTree)), user, true);
    });
}

Code Context::VerifyObjectPassword(std::string_view name, std::string_view password) const
{
    return Query("DSVerifyObjectPassword", [&](Database& database) {
        // Only compares the password: nobody is logged in or out, and the entry may be of any
        // class.
        Require(HasPassword(database, Tree::Current(database, nameContext_).Get(name), password),
                kFailedAuthentication);
    });
}

Result<std::string> Context::WhoAmI() const
{
    return Query("DSWhoAmI", [&](Database& database) {
        const ObjectId user = DirectoryUser(database);
        // Having nobody logged in is a valid answer here, not an error.
        return user == 0 ? std::string(kPublic) : Spell(*this, Tree::Current(database), user);
    });
}

Result<std::string> Context::GetServerDN(Connection connection) const
{
    return Query("DSGetServerDN", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        // The name comes from the tree of the connection's server, which need not be the one the
        // name context leads to.
        return Spell(*this, Tree::OfServer(database, server), server.entry);
    });
}

Result<ObjectId> Context::MapNameToID(Connection connection, std::string_view name) const
{
    return Query("DSMapNameToID", [&](Database& database) {
        return Tree::OfServer(database, Reach(database, connection).server, nameContext_).Get(name);
    });
}

Result<std::string> Context::MapIDToName(Connection connection, ObjectId id) const
{
    return Query("DSMapIDToName", [&](Database& database) {
        return Spell(*this, Tree::OfServer(database, Reach(database, connection).server), id);
    });
}

Code Context::AddObject(std::string_view name, const std::vector<AttributeValue>& values) const
{
    return Update("DSAddObject", [&](Database& database) {
        Tree tree = Tree::Current(database, nameContext_);
        const Tree::Place place = tree.PlaceOf(name);
        // The right is asked of the container, since the entry it concerns does not exist yet.
        Require(UserHas(database, kEntryAdd, place.container), kNoAccess);
        tree.Add(place, values);
    });
}

Code Context::ModifyObject(std::string_view name, const std::vector<Change>& changes) const
{
    return Update("DSModifyObject", [&](Database& database) {
        Tree tree = Tree::Current(database, nameContext_);
        const ObjectId entry = tree.Get(name);
        // All changes are checked before the first is made, so one attribute the user may not
        // write stops the whole list.
        for (const Change& change : changes)
            Require(UserHas(database, kAttributeWrite, entry, change.attribute), kNoAccess);
        tree.Modify(entry, changes);
    });
}

Code Context::RemoveObject(std::string_view name) const
{
    return Update("DSRemoveObject", [&](Database& database) {
        const Tree tree = Tree::Current(database, nameContext_);
        const ObjectId entry = tree.Get(name);
        Require(UserHas(database, kEntryDelete, entry), kNoAccess);
        // Comes after the rights check, so a user without the right gets kNoAccess even for a
        // container that is not empty. Deleting one that still has children would leave them
        // without a parent.
        Require(tree.Children(entry).empty(), kEntryIsNotLeaf);
        database.Execute("DELETE FROM objects WHERE id = ?", entry);
    });
}

Code Context::GenerateObjectKeyPair(std::string_view name, std::string_view password) const
{
    return Update("DSGenerateObjectKeyPair", [&](Database& database) {
        const ObjectId entry = Tree::Current(database, nameContext_).Get(name);
        // Being allowed to write the entry's ACL is what entitles the user to set its password;
        // the old one is not asked for.
        Require(UserHas(database, kAttributeWrite, entry, "ACL"), kNoAccess);
        StorePassword(database, entry, password);
    });
}

Result<Entry> Context::ReadObjectInfo(std::string_view name) const
{
    return Query("DSReadObjectInfo", [&](Database& database) {
        const Tree tree = Tree::Current(database, nameContext_);
        return Describe(*this, tree, tree.Get(name));
    });
}

Result<std::vector<Value>> Context::Read(std::string_view name, std::string_view attribute) const
{
    return Query("DSRead", [&](Database& database) {
        const Tree tree = Tree::Current(database, nameContext_);
        const ObjectId entry = tree.Get(name);
        // The object class can be read without any right. The comparison uses the name
        // FindAttribute returns and not the caller's spelling.
        Require(FindAttribute(attribute).name == kObjectClass || UserHas(database, kAttributeRead, entry, attribute),
                kNoAccess);
        // A value that refers to another entry is given as a name, spelled by the same flags as
        // the other names of this context.
        auto values = tree.Values(entry, attribute, [&](ObjectId target) { return Spell(*this, tree, target); });
        // An attribute without values counts as missing, so a successful read holds at least one
        // value.
        Require(!values.empty(), kNoSuchAttribute);
        return values;
    });
}

Result<std::vector<std::string>> Context::ReadTexts(std::string_view name, std::string_view attribute) const
{
    // Goes through Read, so a failure set for "DSRead" shows up here as well.
    const auto values = Read(name, attribute);
    if (!values)
        return values.Error();
    std::vector<std::string> texts;
    for (const Value& value : *values) {
        // One value that is no text fails the whole call: of two texts and a number, none is
        // returned.
        if (!std::holds_alternative<std::string>(value))
            return kSyntaxViolation;
        texts.push_back(std::get<std::string>(value));
    }
    return texts;
}

Result<std::vector<Entry>> Context::List(std::string_view container) const
{
    return Query("DSList", [&](Database& database) {
        // The empty class name switches the class filter off, so the ClassMatch given here has no
        // effect.
        return Browse(database, *this, container, Scope::OneLevel, {}, ClassMatch::AnyClass);
    });
}

Result<std::vector<Entry>> Context::Search(std::string_view container, Scope scope, std::string_view className,
                                           ClassMatch match) const
{
    return Query("DSSearch",
                 [&](Database& database) { return Browse(database, *this, container, scope, className, match); });
}

Result<std::uint32_t> Context::GetEffectiveRights(std::string_view subject, std::string_view name,
                                                  std::string_view attribute) const
{
    return Query("DSGetEffectiveRights", [&](Database& database) {
        const Tree tree = Tree::Current(database, nameContext_);
        // Id 0 stands for the public, as it does in WhoAmI when nobody is logged in. The rights
        // worked out are those of the subject named, not of the user who asks.
        const ObjectId subjectId = base::EqualsIgnoringCase(subject, kPublic) ? 0 : tree.Get(subject);
        return EffectiveRights(database, subjectId, tree.Get(name), attribute);
    });
}

} // namespace nw::ds
