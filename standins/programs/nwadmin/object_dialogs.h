#pragma once

#include "standins/snapin_host/registry.h"

namespace nwadmin {

enum class DialogControl { Help = 9, Classes = 221 };

/// Asks for the class of a new object in the container; null when the operator cancels.
const nwa::RegisteredClass* ChooseClass(const nwa::Registry& registry, std::string_view container);

/// Runs the snap-in's page for the object, and has it stored when the operator accepts it.
void ShowDetails(const nwa::RegisteredClass& type, const std::string& fullName);

} // namespace nwadmin
