#pragma once

// A tree's schema: the built-in classes and attributes, and the classes stored for it.

#include "platform/netware/internal/sessions.h"
#include "platform/netware/schema.h"

namespace nw::internal {

enum class Syntax { Text, Name, Address, Acl };

struct Attribute {
    std::string_view name;
    Syntax syntax;
};

inline constexpr std::string_view kObjectClass = "Object Class";

const Attribute& FindAttribute(std::string_view name);
bool ContainsName(const std::vector<std::string>& names, std::string_view name);

bool IsBuiltInClass(std::string_view name);
std::optional<ds::ClassDefinition> FindClass(Database& database, std::string_view tree, std::string_view name);
/// The class with all that it inherits; its `superClasses` are all those above it, the nearest first.
ds::ClassDefinition ExpandClass(Database& database, std::string_view tree, std::string_view name);

void InsertClass(Database& database, std::string_view tree, const ds::ClassDefinition& definition);
void InsertOptionalAttribute(Database& database, std::string_view tree, std::string_view name,
                             std::string_view attribute);
void DeleteClass(Database& database, std::string_view tree, std::string_view name);

} // namespace nw::internal
