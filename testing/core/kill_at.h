#pragma once

#include <vector>

namespace twtest {

/// A system call by its numbers on this machine, and for an open only one that may create the file.
struct Call {
    const char* name;
    std::vector<int> numbers;
    bool creating = false;
};

/// From now on the process, and every program that it starts, is killed when it makes the call. False where this
/// cannot be done: the filter speaks the system calls of x86-64 alone.
bool KillAt(const Call& call);

} // namespace twtest
