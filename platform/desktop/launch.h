#pragma once

#include "platform/base/files.h"

#include <functional>
#include <vector>

namespace desktop {

// Results of `WinExec`.
constexpr int kOutOfMemory = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kBadExecutable = 11;
/// Every result below this one is a failure.
constexpr int kFirstSuccess = 32;
constexpr int kStarted = 4096;

struct Launch {
    std::string program; ///< as the command line names it
    std::vector<std::string> arguments;

    bool operator==(const Launch&) const = default;
};

/// Splits at blanks; double quotes keep blanks in one word.
Launch ParseCommandLine(std::string_view commandLine);

/// Starts one of the suite's programs, such as "HALCUE.EXE [Device~10]", and does not wait for it.
/// It is always our binary of that name: neither a shell nor PATH is involved. A program that is named with a DOS
/// path starts only if the site has a file there. Fault name: "WinExec".
int WinExec(std::string_view commandLine);
int Start(const Launch& launch);

/// Lets a test see launches in place of the system; null ends that.
void InterceptLaunches(std::function<int(const Launch&)> interceptor);

} // namespace desktop
