#pragma once

// The main frame's commands on the job scripts of a server.

#include "common/jobs/job_script.h"

class QWidget;

namespace twstatus {

/// A script as the window for its kind of job takes it. This program has none of those windows.
struct OpenedScript {
    jobs::ScriptCommand command;
    jobs::QueueJobRecord job;
    /// In server form.
    std::string path;
};

/// Empty when no script was chosen, or it cannot be read.
std::optional<OpenedScript> OpenJobScript(QWidget* owner, std::string_view server);
void DeleteJobScript(QWidget* owner, std::string_view server);

} // namespace twstatus
