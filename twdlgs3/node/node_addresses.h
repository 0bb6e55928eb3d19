#pragma once

// The forms of a node's address and versions.

#include "common/records/node_record.h"

namespace twdlgs3 {

/// "  12-3" gives "00000012-000000000003". Empty when a part is missing, too long, all zeros or has a space inside.
/// Whether the characters are hexadecimal digits is left to the field in which they are typed.
std::optional<std::string> NormalizeIpxAddress(std::string_view text);

/// Four groups of up to three digits, whatever their values. First ends the text at a space behind its first character.
bool IsValidIpAddress(std::string& text);

/// A name and a zone, with an at sign between them.
bool IsValidAppleTalkName(std::string_view name);

/// The numbers before and behind the first dot.
records::Version ParseVersion(std::string_view text);
std::string FormatVersion(records::Version version);

/// False also when the file cannot be opened.
bool NodeExists(const std::string& address);

} // namespace twdlgs3
