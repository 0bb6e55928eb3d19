#include "platform/netware/internal/classes.h"

#include "platform/base/text.h"

namespace nw::internal {
namespace {

using ds::ClassDefinition;

constexpr Attribute kAttributes[] = {
    {kObjectClass, Syntax::Text},
    {"ACL", Syntax::Acl},
    {"C", Syntax::Text},
    {"CN", Syntax::Text},
    {"Description", Syntax::Text},
    {"Full Name", Syntax::Text},
    {"Host Resource Name", Syntax::Text},
    {"Host Server", Syntax::Name},
    {"Member", Syntax::Name},
    {"Network Address", Syntax::Address},
    {"Network Address Restriction", Syntax::Address},
    {"O", Syntax::Text},
    {"Operator", Syntax::Name},
    {"OU", Syntax::Text},
    {"Queue Directory", Syntax::Text},
    {"Security Equals", Syntax::Name},
    {"Server", Syntax::Name},
    {"Surname", Syntax::Text},
    {"User", Syntax::Name},
    {"Volume", Syntax::Name},
};

/// A list is stored under its place here.
constexpr std::array kLists = {&ClassDefinition::superClasses, &ClassDefinition::containment, &ClassDefinition::naming,
                               &ClassDefinition::mandatory, &ClassDefinition::optional};

const ClassDefinition* FindBuiltIn(std::string_view name)
{
    constexpr std::uint32_t kAbstract = 0;
    constexpr std::uint32_t kLeaf = ds::kEffectiveClass;
    constexpr std::uint32_t kContainer = ds::kEffectiveClass | ds::kContainerClass;
    static const std::vector<std::string> units = {"Organization", "Organizational Unit"};
    static const ClassDefinition classes[] = {
        {"Top", ds::kContainerClass, {}, {}, {}, {"Object Class"}, {"ACL", "Description"}},
        {"Country", kContainer, {"Top"}, {"Top"}, {"C"}},
        {"Organization", kContainer, {"Top"}, {"Top", "Country"}, {"O"}},
        {"Organizational Unit", kContainer, {"Top"}, units, {"OU"}},
        {"User", kLeaf, {"Top"}, units, {"CN"}, {}, {"Surname", "Full Name", "Security Equals"}},
        {"Group", kLeaf, {"Top"}, units, {"CN"}, {}, {"Member"}},
        {"Server", kAbstract, {"Top"}, units, {"CN"}, {}, {"Network Address", "User"}},
        {"NCP Server", kLeaf, {"Server"}, {}, {}, {}, {"Operator"}},
        {"Print Server", kLeaf, {"Server"}, {}, {}, {}, {"Operator"}},
        {"Resource", kAbstract, {"Top"}, units, {"CN"}, {}, {"Host Resource Name"}},
        {"Volume", kLeaf, {"Resource"}, {}, {}, {"Host Server"}},
        {"Queue",
         kLeaf,
         {"Resource"},
         {},
         {},
         {"Queue Directory"},
         {"Host Server", "Operator", "Server", "User", "Volume"}},
    };
    const auto found =
        std::ranges::find_if(classes, [&](const auto& each) { return base::EqualsIgnoringCase(each.name, name); });
    return found == std::end(classes) ? nullptr : found;
}

void InsertItem(Database& database, std::string_view tree, std::string_view name,
                std::vector<std::string> ClassDefinition::*list, std::string_view item)
{
    database.Execute("INSERT INTO class_items VALUES(?, ?, ?, ?)", tree, name,
                     std::ranges::find(kLists, list) - kLists.begin(), item);
}

} // namespace

const Attribute& FindAttribute(std::string_view name)
{
    const auto found =
        std::ranges::find_if(kAttributes, [&](const auto& each) { return base::EqualsIgnoringCase(each.name, name); });
    Require(found != std::end(kAttributes), kNoSuchAttribute);
    return *found;
}

bool ContainsName(const std::vector<std::string>& names, std::string_view name)
{
    return std::ranges::any_of(names, [&](const auto& each) { return base::EqualsIgnoringCase(each, name); });
}

bool IsBuiltInClass(std::string_view name)
{
    return FindBuiltIn(name) != nullptr;
}

std::optional<ClassDefinition> FindClass(Database& database, std::string_view tree, std::string_view name)
{
    if (const ClassDefinition* builtIn = FindBuiltIn(name))
        return *builtIn;
    auto row = database.Query("SELECT name, flags FROM classes WHERE tree = ? AND name = ?", tree, name);
    if (!row.Next())
        return std::nullopt;
    ClassDefinition definition{row.Text(0), row.Get<std::uint32_t>(1)};
    for (std::size_t list = 0; list < kLists.size(); ++list) {
        definition.*kLists[list] = database.Column<std::string>(
            "SELECT item FROM class_items WHERE tree = ? AND class = ? AND list = ? ORDER BY rowid", tree, name, list);
    }
    return definition;
}

ClassDefinition ExpandClass(Database& database, std::string_view tree, std::string_view name)
{
    ClassDefinition expanded = Require(FindClass(database, tree, name), kNoSuchClass);
    // The list of super classes grows while it is walked.
    for (std::size_t i = 0; i < expanded.superClasses.size(); ++i) {
        const ClassDefinition super = Require(FindClass(database, tree, expanded.superClasses[i]), kNoSuchClass);
        for (const auto list : kLists) {
            for (const std::string& item : super.*list) {
                if (!ContainsName(expanded.*list, item))
                    (expanded.*list).push_back(item);
            }
        }
    }
    return expanded;
}

void InsertClass(Database& database, std::string_view tree, const ClassDefinition& definition)
{
    Require(!definition.name.empty(), kIllegalEntryName);
    Require(!FindClass(database, tree, definition.name), kClassExists);
    database.Execute("INSERT INTO classes VALUES(?, ?, ?)", tree, definition.name, definition.flags);
    for (const auto list : kLists) {
        const bool namesClasses = list == &ClassDefinition::superClasses || list == &ClassDefinition::containment;
        for (const std::string& item : definition.*list) {
            InsertItem(database, tree, definition.name, list,
                       namesClasses ? Require(FindClass(database, tree, item), kNoSuchClass).name
                                    : std::string(FindAttribute(item).name));
        }
    }
}

void InsertOptionalAttribute(Database& database, std::string_view tree, std::string_view name,
                             std::string_view attribute)
{
    Require(!ContainsName(ExpandClass(database, tree, name).optional, attribute), kDuplicateOptional);
    Require(!IsBuiltInClass(name), kClassIsBuiltIn);
    InsertItem(database, tree, name, &ClassDefinition::optional, FindAttribute(attribute).name);
}

void DeleteClass(Database& database, std::string_view tree, std::string_view name)
{
    Require(!IsBuiltInClass(name), kClassIsBuiltIn);
    Require(!database.Exists("SELECT 1 FROM objects WHERE tree = ?1 AND class = ?2 UNION "
                             "SELECT 1 FROM class_items WHERE tree = ?1 AND item = ?2",
                             tree, name),
            kClassInUse);
    Require(database.Execute("DELETE FROM classes WHERE tree = ? AND name = ?", tree, name) != 0, kNoSuchClass);
}

} // namespace nw::internal
