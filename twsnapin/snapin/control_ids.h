#pragma once

namespace twsnapin {

/// The controls of the snap-in's dialogs and pages.
enum ControlId {
    kCancel = 2,
    kName = 102,

    // The create dialogs.
    kHost = 101,
    kVolume = 103,
    kPath = 104,
    kBrowse = 105,
    kAnother = 106,
    kCreate = 107,
    kDetails = 108,

    // The queue's page.
    kServicedBy = 110,

    // The queue server's page.
    kDeleteQueue = 111,
    kAddQueue = 112,
    kQueues = 113,
    kDeleteDirectory = 114,
    kAddDirectory = 115,
    kDirectories = 116,
};

} // namespace twsnapin
