/*
 * Reads and changes the class definitions of the workstation's tree. Each change takes the tree's
 * name from TreeToChange, which refuses before anything is written if the user lacks the right;
 * ReadClassDef asks for no right.
 */
#include "platform/netware/schema.h"

#include "platform/netware/internal/rights.h"
#include "platform/netware/internal/tree.h"

namespace nw::ds {
namespace {

using namespace internal;

/// The workstation's tree, if its user may change the schema there.
std::string TreeToChange(Database& database)
{
    const Tree tree = Tree::Current(database);
    // The rights are those at the root, so a user who is supervisor of a container further down is
    // still refused.
    Require(EffectiveRights(database, DirectoryUser(database), tree.Root(), kEntryRights) & kEntryAdd, kNoAccess);
    return tree.Name();
}

} // namespace

Result<ClassDefinition> ReadClassDef(std::string_view name)
{
    return Query("DSReadClassDef", [&](Database& database) {
        return Require(FindClass(database, Tree::Current(database).Name(), name), kNoSuchClass);
    });
}

Code DefineClass(const ClassDefinition& definition)
{
    return Update("DSDefineClass",
                  [&](Database& database) { InsertClass(database, TreeToChange(database), definition); });
}

Code ModifyClassDef(std::string_view name, std::string_view attribute)
{
    return Update("DSModifyClassDef", [&](Database& database) {
        InsertOptionalAttribute(database, TreeToChange(database), name, attribute);
    });
}

Code RemoveClassDef(std::string_view name)
{
    return Update("DSRemoveClassDef", [&](Database& database) { DeleteClass(database, TreeToChange(database), name); });
}

} // namespace nw::ds
