#pragma once

// A drive's SCSI sense data in words.

#include <QString>

#include <cstdint>

namespace twdlgs3 {

/// The sense key of the low 4 bits, and behind a known key the flags of the high 4.
QString SenseKeyText(std::uint8_t byte);

/// The meaning with both numbers behind it; empty for a pair that has none.
QString AdditionalSenseText(std::uint8_t code, std::uint8_t qualifier);

} // namespace twdlgs3
