#pragma once

namespace twcovrt6 {

/// The conversion utility: it runs the wizard and ends with it.
class CConvertApp {
public:
    /// Returns when the wizard has closed. False when it could not be shown.
    bool InitInstance();
};

} // namespace twcovrt6
