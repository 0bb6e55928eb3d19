#include "twsnapin/network/product/product.h"

#include "platform/base/text.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/product/unc_paths.h"
#include "twsnapin/util/module.h"

namespace twnet {
namespace {

constexpr std::size_t kLongestIniValue = 127;

} // namespace

std::string_view TWPRODUCTSTRING(ProductText id)
{
    switch (id) {
#define TEXT(name, id, wording)                                                                                        \
    case ProductText::name:                                                                                            \
        return wording;
#include "twsnapin/network/product/texts.inc"
#undef TEXT
    }
    return {};
}

std::string_view TWPRODUCTNAME()
{
    return TWPRODUCTSTRING(ProductText::QueueClassNotRegistered);
}

bool TWCONFIGURATION(ConfigurationItem item)
{
    switch (item) {
    case ConfigurationItem::Product:
    case ConfigurationItem::BinderyEmulation: return true;
    case ConfigurationItem::DoubleByte:
    case ConfigurationItem::DoubleByteNames: return base::IsDoubleByteSystem();
    default: return false;
    }
}

std::string TWGETTWINISTRING(std::string_view section, std::string_view key, std::string_view otherwise)
{
    const auto read = [&](std::string_view path) {
        return dos::Profile(path).GetString(section, key, otherwise).substr(0, kLongestIniValue);
    };
    const std::string path = TWGETPRODUCTINI();
    const std::string value = read(path);
    return value.empty() ? ThroughMappedDrive(path, read).value_or("") : value;
}

int TWGETTWINIVALUE(std::string_view section, std::string_view key, int otherwise)
{
    return SettingNumber(TWGETTWINISTRING(section, key), otherwise);
}

int SettingNumber(std::string_view value, int otherwise)
{
    if (value.empty())
        return otherwise;
    return base::LeadingNumber(value.substr(0, value.find_first_not_of("0123456789")));
}

} // namespace twnet
