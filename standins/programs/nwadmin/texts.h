/*
 * Fetches texts and icons from the shared resources by id, and fills a text's placeholders with
 * the given arguments.
 */
#pragma once

#include "nwares/ids.h"
#include "platform/base/format.h"
#include "platform/ui/resources.h"

namespace nwadmin {

using nwares::Icon;
using nwares::Text;

template <class... Arguments>
QString Say(Text id, const Arguments&... arguments)
{
    return base::FormatText(nwares::Resources().Text(id), arguments...);
}

inline QIcon IconOf(Icon id)
{
    return nwares::Resources().Icon(id);
}

} // namespace nwadmin
