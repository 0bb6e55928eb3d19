#pragma once

// Where an earlier release lies on a server.

#include <optional>
#include <string>
#include <string_view>

namespace twcovrt6 {

/// The most characters of any path, name or password.
constexpr int kLongestText = 127;

/// "FS1/SYS:OLDREL" when the first "SEARCH ADD" of the server's start script names SYS:OLDREL\NLM.
std::optional<std::string> FindHomeInStartScript(std::string_view server);
/// The same from the script's text.
std::optional<std::string> HomeInScript(std::string_view server, std::string_view script);

/// The directory that a release-4 server keeps in the bindery.
std::optional<std::string> FindRelease4Home(std::string_view server);

/// Puts the server before a bare volume path, and turns a path on a network drive into one on its volume.
std::string NormaliseNetworkPath(std::string_view server, std::string_view path);

/// The first network drive whose root is that server-and-volume path; 0 when there is none.
int FindDriveByPath(std::string_view path);

std::string WithoutTrailingBackslash(std::string_view path);

} // namespace twcovrt6
