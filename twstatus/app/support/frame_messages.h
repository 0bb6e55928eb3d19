#pragma once

// What passes between the main frame and the windows inside it. WM_STATUSTEXT comes with the tool-tip bar.

#include "platform/ui/messages.h"

namespace twstatus {

/// The worst that the listed jobs have to report.
enum class JobListState { Ok = 0, Warning = 1, Error = 2, NoList = 3 };

/// A child tells the frame that it is being destroyed.
struct WM_JSCHILDCLOSED : ui::Message<0x400 + 1> {
    const QWidget* window;
};

/// The frame tells its active child that the operator minimises, maximises, restores or closes it.
struct WM_JSSYSCOMMAND : ui::Message<0x400 + 6> {};

/// Asks the frame for the job status window, without the tests of the host server and of the user's rights.
struct WM_JSOPENJOBWINDOW : ui::Message<0x400 + 25> {};

/// The frame is about to close the child. Answering true refuses.
struct WM_QUERYENDSESSION : ui::Message<0x11, bool> {};

} // namespace twstatus
