#pragma once

#include "platform/base/library.h"
#include "standins/snapin_host/registry.h"

namespace nwadmin {

/// A snap-in library from its load to its exit, and what it has registered. There can be one at a time.
class SnapIn {
public:
    /// `name` has no extension. The operator is told when the library cannot be loaded or set up.
    explicit SnapIn(std::string name);
    ~SnapIn();

    nwa::Registry& Registered() { return registry_; }
    std::string HelpFile() const { return name_ + ".HLP"; }

private:
    void Tell(nwa::ObjectMessage message);

    std::string name_;
    nwa::Registry registry_;
    /// Null unless the library has been started.
    nwa::ShutdownProc* shutdown_ = nullptr;
    nwa::ExitProc* exit_ = nullptr;
};

} // namespace nwadmin
