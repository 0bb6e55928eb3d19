#pragma once

// Reading and writing whole job scripts, by DOS or NetWare path.

#include "common/jobs/job_script.h"

namespace twnet {

/// Empty when the file cannot be read, or is no whole script of this edition of the product.
std::optional<jobs::JobScript> TWLOADQUEUEJOBFROMSCRIPT2(std::string_view path);

/// 0, or a DOS error number; the file then stays as it was. A script that is replaced by a job of its own type keeps
/// its description.
int TWSAVEQUEUEJOBTOSCRIPT2(std::string_view path, const jobs::QueueJobRecord& job);

/// Whether this edition of the product takes a script with that header.
bool IsUsableScript(const jobs::JobScriptHeader& header);

} // namespace twnet
