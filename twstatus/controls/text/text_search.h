#pragma once

#include "twstatus/controls/text/text_file.h"

namespace twstatus {

struct FindOptions {
    std::string text;
    bool matchCase = false;
    bool down = true;
};

/// The key of the nearest line after or before `start` that holds the text. Upwards from the file's first line, that
/// line itself is tried.
std::optional<LineKey> FindLine(TextFile& file, LineKey start, const FindOptions& options);

} // namespace twstatus
