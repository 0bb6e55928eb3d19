#pragma once

// DECKHUB.CFG, in which the tape server finds its device groups. Paths are DOS paths.

#include "unitdesk/devices/dialogs/device_group.h"

namespace unitdesk {

[[nodiscard]] bool BackupConfigFile(const std::string& path, const std::string& backupPath);

/// Declares the groups that have devices, and blanks the entries of earlier groups beyond them. All else in the file
/// stays, the sections of earlier changer groups too. After a failure the file is as it was.
[[nodiscard]] bool WriteGroupEntries(const std::string& path, const std::vector<DeviceGroup>& groups);

} // namespace unitdesk
