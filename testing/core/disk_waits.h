#pragma once

namespace twtest {

/// Counts the calls of this process that wait until the disk holds what was written (fsync and fdatasync), from its
/// making on.
class DiskWaits {
public:
    DiskWaits();

    int Count() const;

private:
    int before_;
};

} // namespace twtest
