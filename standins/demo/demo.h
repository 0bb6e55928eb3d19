#pragma once

namespace demo {

/// Fills base::SiteDirectory(), which must hold no servers yet, with the demo site. Dates are relative to today.
/// Throws a std::exception when that fails.
void BuildSite();

} // namespace demo
