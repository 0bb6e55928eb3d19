#pragma once

// Adding the product's two classes to the directory's schema, and removing them. Adding can be repeated.

#include "twsnapin/network/types.h"

namespace twnet {

nw::Code TWModifySchemaForQClass();
nw::Code TWModifySchemaForQServerClass();
/// nw::kClassInUse while the tree has objects of the class.
nw::Code TWRemoveClassDef(MaybeText className);

/// nw::kOk when the schema holds both classes.
nw::Code AreProductClassesDefined();

} // namespace twnet
