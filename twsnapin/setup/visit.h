#pragma once

#include "platform/netware/connections.h"

namespace twnet {

/// Attaches to a server, and detaches at its end unless the workstation was attached before.
class Visit {
public:
    explicit Visit(std::string_view server) : attachment_(nw::AttachToFileServer(server)) {}
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    ~Visit()
    {
        if (attachment_.IsNew())
            nw::DetachFromFileServer(attachment_.connection);
    }

    /// nw::kOk while attached, by whomever.
    nw::Code Error() const { return attachment_.IsAttached() ? nw::kOk : attachment_.code; }
    nw::Connection Connection() const { return attachment_.connection; }

private:
    nw::Attachment attachment_;
};

} // namespace twnet
