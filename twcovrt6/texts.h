/*
 * Fetches the program's texts from the covres resources by identifier.
 */
#pragma once

#include "covres/ids.h"
#include "platform/ui/resources.h"

namespace twcovrt6 {

using covres::Text;

inline QString LoadText(Text id)
{
    return covres::Resources().Text(id);
}

} // namespace twcovrt6
