#pragma once

// A product server's configuration: TWCONFIG.INI in its home directory.

#include "twsnapin/network/product/product.h"

namespace twnet {

/// At most 255 characters; `otherwise` also for a server without a home.
std::string TWGETCONFIGSTRING(std::string_view server, std::string_view section, std::string_view key,
                              std::string_view otherwise = {});
/// See `SettingNumber`.
int TWGETCONFIGVALUE(std::string_view server, std::string_view section, std::string_view key, int otherwise);

/// A switch of one server. Only BinderyEmulation is ever on: the product uses that server through its bindery.
bool TWCONFIGURATION2(std::string_view server, ConfigurationItem item);

struct SwitchSetting {
    std::int32_t value = 0;
    /// The word that was read.
    std::string text;
};

/// Reads a word such as "Enabled" or "no" as 1 or 0. Any other word gives `otherwise`, and an empty one 0. The word
/// for a missing key is the one character whose code is the low byte of `otherwise`. At most `size` - 1 characters
/// are read.
SwitchSetting ISPRIVATEPROFILESTRINGENABLED(std::string_view section, std::string_view key, std::int32_t otherwise,
                                            std::size_t size, std::string_view path);

} // namespace twnet
