#pragma once

#include "platform/base/clock.h"

namespace twnet {

/// Events are dispatched meanwhile, so the caller may be entered again. Without a positive amount none are.
inline void DelayWithMessages(base::Milliseconds amount)
{
    if (amount.count() > 0)
        base::Wait(amount);
}

} // namespace twnet
