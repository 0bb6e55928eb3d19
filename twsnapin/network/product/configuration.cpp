#include "twsnapin/network/product/configuration.h"

#include "platform/dos/profile.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/network/product/unc_paths.h"
#include "twsnapin/util/string_helpers.h"

namespace twnet {
namespace {

constexpr std::size_t kLongestValue = 255;
constexpr std::string_view kEmulationKey = "BinderyEmulation";

std::string ConfigurationFile(const std::string& home)
{
    return ToUncPath(home + "\\twconfig.ini").value_or("");
}

} // namespace

std::string TWGETCONFIGSTRING(std::string_view server, std::string_view section, std::string_view key,
                              std::string_view otherwise)
{
    const auto read = [&](std::string_view path, std::string_view trace) {
        std::string value = dos::Profile(path).GetString(section, key, otherwise).substr(0, kLongestValue);
        TracePrintf(trace, section, key, value, path);
        return value;
    };
    const auto readAgain = [&](std::string_view path) {
        return read(path, "Twlocale :TWGetConfigString :2nd Try: Section %s, entry %s, returnBuf %s, filePath %s\n");
    };
    const auto home = TWGETHOMEDIRECTORY2(server);
    const std::string path = home ? ConfigurationFile(*home) : "";
    const auto value = read(path, "Twlocale :TWGetConfigString : Section %s, entry %s, returnBuf %s, filePath %s\n");
    return value.empty() ? ThroughMappedDrive(path, readAgain).value_or("") : value;
}

int TWGETCONFIGVALUE(std::string_view server, std::string_view section, std::string_view key, int otherwise)
{
    return SettingNumber(TWGETCONFIGSTRING(server, section, key), otherwise);
}

bool TWCONFIGURATION2(std::string_view server, ConfigurationItem item)
{
    if (item != ConfigurationItem::BinderyEmulation)
        return false;
    // The workstation's override works the other way round than the server's key of the same name.
    if (TWGETTWINIVALUE("override", kEmulationKey, 0) != 0)
        return TWGETTWINIVALUE("host", kEmulationKey, 0) == 0;
    const auto home = TWGETHOMEDIRECTORY2(server);
    if (!home) {
        TraceDetail("TWLocale :TWConfiguration2 failed to get home dir");
        return false;
    }
    return ISPRIVATEPROFILESTRINGENABLED("HOST", kEmulationKey, 0, kLongestValue + 1, ConfigurationFile(*home)).value;
}

SwitchSetting ISPRIVATEPROFILESTRINGENABLED(std::string_view section, std::string_view key, std::int32_t otherwise,
                                            std::size_t size, std::string_view path)
{
    const auto character = static_cast<char>(otherwise);
    const std::string defaultText(character == '\0' ? 0 : 1, character);
    const std::size_t longest = size == 0 ? 0 : size - 1;
    const std::string text = dos::Profile(path).GetString(section, key, defaultText).substr(0, longest);
    TracePrintf("Twlocale :IsPrivateProfileStringEnabled : Section %s, entry %s, returnBuf %s, filePath %s\n", section,
                key, text, path);
    if (IsOneOf(text, {"ENABLED", "ENABLE", "YES", "Y", "1"}))
        return {1, text};
    if (IsOneOf(text, {"DISABLED", "DISABLE", "NO", "N", "0"}))
        return {0, text};
    if (!text.empty())
        return {otherwise, defaultText};
    const auto readAgain = [&](std::string_view mapped) {
        return ISPRIVATEPROFILESTRINGENABLED(section, key, otherwise, size, mapped);
    };
    return ThroughMappedDrive(path, readAgain).value_or(SwitchSetting{});
}

} // namespace twnet
