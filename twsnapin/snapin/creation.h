#pragma once

// Creating an object in a container for the operator: the checks, the dialog, the set-up and its messages.

#include "standins/snapin_host/snap_in.h"

namespace twsnapin {

struct Creation {
    nwa::CreateResult result = nwa::kNotCreated;
    /// Without its context.
    std::string name;
};

Creation CreateQueueObject(std::string_view container);
Creation CreateQueueServerObject(std::string_view container);

} // namespace twsnapin
