#pragma once

// The product as this library knows it: its texts, its build switches and the library's own INI file.

#include "twsnapin/network/types.h"

namespace twnet {

enum class ProductText {
#define TEXT(name, id, wording) name = id,
#include "twsnapin/network/product/texts.inc"
#undef TEXT
};

/// A text of the library's string table; empty for an id that it lacks.
std::string_view TWPRODUCTSTRING(ProductText id);
/// Always the table's first text, whatever that says.
std::string_view TWPRODUCTNAME();

enum class ConfigurationItem {
    Product = 0,
    /// Product servers advertise as "FS*", not as "TR*".
    FsAdvertisements = 1,
    DoubleByte = 2,
    DoubleByteNames = 15,
    BinderyEmulation = 18,
};

/// A switch of this build of the product.
bool TWCONFIGURATION(ConfigurationItem item);

/// At most 127 characters of a value of the library's INI file.
std::string TWGETTWINISTRING(std::string_view section, std::string_view key, std::string_view otherwise = {});
/// See `SettingNumber`.
int TWGETTWINIVALUE(std::string_view section, std::string_view key, int otherwise);

/// `otherwise` for an empty value, else the number that its leading digits make: 0 when there are none.
int SettingNumber(std::string_view value, int otherwise);

} // namespace twnet
