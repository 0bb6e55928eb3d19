#pragma once

// The classes of the directory's objects. Each tree has the built-in ones and those that were defined in it.

#include "platform/netware/code.h"

#include <string>
#include <vector>

namespace nw::ds {

inline constexpr std::uint32_t kContainerClass = 0x01;
/// Objects can be made of the class.
inline constexpr std::uint32_t kEffectiveClass = 0x02;

/// A class's own lists; it inherits those of its super classes.
struct ClassDefinition {
    std::string name;
    std::uint32_t flags = kEffectiveClass;
    std::vector<std::string> superClasses;
    std::vector<std::string> containment;
    std::vector<std::string> naming;
    std::vector<std::string> mandatory;
    std::vector<std::string> optional;
};

// These work on the workstation's tree. Changes need the right to add to [Root].
Result<ClassDefinition> ReadClassDef(std::string_view name);
Code DefineClass(const ClassDefinition& definition);
/// Adds an optional attribute.
Code ModifyClassDef(std::string_view name, std::string_view attribute);
Code RemoveClassDef(std::string_view name);

} // namespace nw::ds
