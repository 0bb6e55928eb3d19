#pragma once

// How TWPASSWD.DB stores a password: each byte is combined by exclusive or with the byte of a table. That is the
// file's format, and keeps a password only from a glance; the file's access rights are what protects it.
//
// The table is a setting of the workstation's TARNWELL.INI, as 49 or more bytes in hexadecimal. It must be the same on
// all workstations that share a database:
//
//     [Passwords]
//     ScrambleTable=C3A59E...

#include <optional>
#include <string>
#include <string_view>

namespace scrambling {

/// Scrambles or unscrambles the first 49 bytes of the text and drops the rest. The result may hold NULs.
/// Empty when the setting is there but is no table: another table would give a wrong password.
std::optional<std::string> ScramblePassword(std::string_view text);

} // namespace scrambling
