#pragma once

// Taking a path apart level by level, as text. Each answer is empty when the path has no separator.

#include <optional>
#include <string>
#include <string_view>

namespace twnet {

struct LastLevel {
    /// Keeps a colon, but no slash or backslash.
    std::string directory;
    /// Begins with its separator: "\FILE.TXT", ":FILE".
    std::string last;
};

// These two split at the last backslash, or else the last colon, or else the last slash.
std::optional<LastLevel> REMOVELASTLEVEL(std::string_view path);
/// Without its separator.
std::optional<std::string> GETLASTLEVEL(std::string_view path);

// These two split at the first slash, or else the first colon, or else the first backslash.
/// "SRV" of "SRV/SYS:DATA", "C:" of "C:\DATA", "DIR" of "DIR\SUB", "\" of "\DIR".
std::optional<std::string> GETFIRSTLEVEL(std::string_view path);
/// "SYS:DATA" of "SRV/SYS:DATA", "\SUB" of "DIR\SUB", "DIR\SUB" of "\DIR\SUB".
std::optional<std::string> REMOVEFIRSTLEVEL(std::string_view path);

/// The path with its middle levels replaced by "...", for display. Empty when the path is shorter than the maximum,
/// the maximum is 0, or nothing can be left out.
std::optional<std::string> SQUEEZEPATH(std::string_view path, std::size_t maximum);

} // namespace twnet
