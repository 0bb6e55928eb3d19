#pragma once

#include "platform/base/files.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace twtest {

/// A tmpfs of a test's own; a zero leaves that limit at tmpfs's default.
struct DiskSize {
    std::size_t bytes = 0;
    std::size_t inodes = 0;
};

/// Runs `body` in a child process in which `directory` is a new and empty disk of that size, seen by that process
/// and its children alone, and answers with the body's result. Answers nothing when no disk can be mounted here. A
/// user who is not root gets a user namespace of his own for it. The child ends with the body, so assertions inside
/// it do not reach the test: let the body answer what it found, and compare that.
std::optional<int> OnSmallDisk(const base::HostPath& directory, DiskSize size, const std::function<int()>& body);

/// Runs `body` as OnSmallDisk does, with a copy of the current site on the new disk as the site, after that disk
/// has been filled to its last byte, or, with `inodes`, has had its last free inode taken.
std::optional<int> OnFullSite(bool inodes, const std::function<int()>& body);

/// Fills the disk that holds `directory` to its last byte, or takes its last free inode, with files of its own.
void FillDisk(const base::HostPath& directory);
void UseAllInodes(const base::HostPath& directory);

} // namespace twtest
