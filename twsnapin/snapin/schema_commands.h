#pragma once

namespace twsnapin {

/// Whether the user may change the schema. Tells one who may not; a failure to find out is only traced.
bool CheckSchemaModificationRights();

} // namespace twsnapin
