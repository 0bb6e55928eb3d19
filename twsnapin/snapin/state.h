#pragma once

#include "twsnapin/util/string_list.h"

namespace twsnapin {

/// What a queue server is linked with.
struct Links {
    /// Full names.
    twnet::StringList queues;
    /// "SERVER/VOLUME:DIRECTORY"
    twnet::StringList directories;
};

/// The queue server's page, from its start until its details are closed.
struct PageState {
    bool changed = false;
    Links atStart;
    /// Empty until a changed page is applied.
    std::optional<Links> edited;
};

/// What the snap-in keeps between the administrator's messages. Further messages can arrive during any wait or box,
/// so an operation works on a copy.
struct SnapinState {
    /// The container of the object at hand, with a leading dot.
    std::string context;
    /// The selected object's full name, or the name from a create dialog.
    std::string objectName;

    // From the create dialogs.
    std::string hostServer;
    bool createAnother = false;
    bool showDetails = false;

    // From the browsers.
    bool chosen = false;
    /// "SERVER/VOLUME:"
    std::string browsedVolume;
    std::string browsedPath;
    std::string browsedQueue;

    PageState page;
};

inline SnapinState& State()
{
    static SnapinState state;
    return state;
}

} // namespace twsnapin
