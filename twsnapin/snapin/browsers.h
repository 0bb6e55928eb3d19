#pragma once

// Letting the operator choose through the administrator's browsers, which start in the current context. Both say
// whether something was chosen; it is then in `State()`.

#include "standins/snapin_host/snap_in.h"

namespace twsnapin {

inline constexpr std::uint16_t kTrusteeDirectory = nwa::kBrowseOneItem | nwa::kBrowseVolumes;
inline constexpr std::uint16_t kHomeDirectory = kTrusteeDirectory | nwa::kBrowseNewPath;

bool OnFSBrowserLaunch(QWidget* owner, std::uint16_t flags);
bool OnDSQObjBrowserLaunch(QWidget* owner);

} // namespace twsnapin
