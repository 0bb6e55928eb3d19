#pragma once

// The workstation's serial ports. Port COMn is workstation/COMn in the site: a link to a device, or a plain file.

#include <string_view>

namespace twnet {

/// Sends the text on the port that a mode such as "COM1:9600,N,8,1" names, with that speed, parity, and number of
/// data and stop bits. Sends nothing when the port does not open, and gives up on one that stops taking bytes.
void SendToPort(std::string_view mode, std::string_view text);

} // namespace twnet
