#include "twsnapin/util/product_ini.h"

#include "platform/dos/profile.h"
#include "twsnapin/util/trace.h"

namespace twnet {
namespace {

constexpr std::size_t kLongestPath = 255;
constexpr std::size_t kLongestDirectoryKey = 19;
constexpr std::size_t kLongestName = 49;
constexpr std::size_t kLongestValue = 127;
constexpr int kLocalNameTraceLevel = 93;

struct StoredNames {
    std::string productIni;
    std::string programDirectory;
    std::string directorySection;
    std::string queueKey;
    std::string logKey;
    std::string tempKey;
    std::string mailSection;
    std::string mailKey;
    std::string localServer;
};

StoredNames stored;

base::IniFile ProductIni()
{
    return dos::Profile(stored.productIni);
}

std::string ReadDirectory(std::string_view key)
{
    return NWGETTWINISTRING(stored.directorySection, key, stored.programDirectory);
}

} // namespace

std::string NWSETTWFILEINI(std::string_view path)
{
    return stored.productIni = path.substr(0, kLongestPath);
}

std::string NWGETTWFILEINI()
{
    return stored.productIni;
}

std::string NWSETTWPROGRAMDIR(std::string_view directory)
{
    return stored.programDirectory = directory.substr(0, kLongestPath);
}

std::string NWGETTWPROGRAMDIR()
{
    return stored.programDirectory;
}

std::string NWSETTWPATHINI(std::string_view section)
{
    return stored.directorySection = section.substr(0, kLongestDirectoryKey);
}

std::string NWSETTWQUEUEINI(std::string_view key)
{
    return stored.queueKey = key.substr(0, kLongestDirectoryKey);
}

std::string NWSETTWLOGINI(std::string_view key)
{
    return stored.logKey = key.substr(0, kLongestDirectoryKey);
}

std::string NWSETTWTEMPINI(std::string_view key)
{
    return stored.tempKey = key.substr(0, kLongestDirectoryKey);
}

std::string NWGETTWQUEUEDIR()
{
    return ReadDirectory(stored.queueKey);
}

std::string NWGETTWLOGDIR()
{
    return ReadDirectory(stored.logKey);
}

std::string NWGETTWTEMPDIR()
{
    return ReadDirectory(stored.tempKey);
}

std::string NWSETUSERDIRECTORY(std::optional<std::string_view> section, std::optional<std::string_view> key)
{
    if (section)
        stored.mailSection = section->substr(0, kLongestName);
    if (key)
        stored.mailKey = key->substr(0, kLongestName);
    return stored.mailSection;
}

std::string LocalMailDirectory()
{
    return NWGETTWINISTRING(stored.mailSection, stored.mailKey);
}

std::string NWSETLOCALSTRING(std::string_view name)
{
    _TRACEFILE(kLocalNameTraceLevel, "NWSetLocalString(%s)", name);
    return stored.localServer = name.substr(0, kLongestName);
}

bool NWISLOCALSTRING(std::string_view name)
{
    return name == stored.localServer;
}

std::string NWGETTWINISTRING(std::string_view section, std::string_view key, std::string_view otherwise)
{
    return ProductIni().GetString(section, key, otherwise).substr(0, kLongestValue);
}

int NWGETTWINIVALUE(std::string_view section, std::string_view key, int otherwise)
{
    return ProductIni().GetInt(section, key, otherwise);
}

bool NWSETTWINISTRING(std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value)
{
    return ProductIni().Edit([&](base::IniText& ini) {
        if (!key)
            ini.RemoveSection(section);
        else if (!value)
            ini.RemoveKey(section, *key);
        else
            ini.Set(section, *key, *value);
    });
}

void ResetStoredNames()
{
    stored = {};
}

} // namespace twnet
