#pragma once

#include "platform/base/locations.h"

namespace twnet {

/// What a process remembers about its network. It starts afresh when the process turns to another site.
template <class State>
class PerSite {
public:
    State& operator*()
    {
        if (base::HostPath site = base::SiteDirectory(); site != site_) {
            site_ = std::move(site);
            state_ = State();
        }
        return state_;
    }
    State* operator->() { return &**this; }

private:
    base::HostPath site_;
    State state_{};
};

} // namespace twnet
