#include "twsnapin/exports/configuration.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/network/product/configuration.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/network/product/unc_paths.h"
#include "twsnapin/util/module.h"

using namespace twnet::exports;

namespace {

constexpr std::size_t kTextSize = 512;

template <std::size_t Size>
char* PutAndHold(ResultBuffer<Size>& result, char* out, std::string_view text)
{
    Put(out, Size, text);
    return result.Hold(text);
}

} // namespace

char* TWPRODUCTNAME(char* out)
{
    static ResultBuffer<TW_INI_VALUE_SIZE> result;
    return PutAndHold(result, out, twnet::TWPRODUCTNAME());
}

char* TWPRODUCTSTRING(uint16_t id)
{
    static ResultBuffer<kTextSize> result;
    return result.Hold(twnet::TWPRODUCTSTRING(twnet::ProductText{id}));
}

int16_t TWCONFIGURATION(int16_t item)
{
    return twnet::TWCONFIGURATION(twnet::ConfigurationItem{item});
}

int16_t TWCONFIGURATION2(const char* server, int16_t item)
{
    return twnet::TWCONFIGURATION2(Text(server), twnet::ConfigurationItem{item});
}

char* TWGETPRODUCTDIR(char* out)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    return PutAndHold(result, out, twnet::TWGETPRODUCTDIR());
}

char* TWGETPRODUCTINI(char* out)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    return PutAndHold(result, out, twnet::TWGETPRODUCTINI());
}

int16_t TWGETTWINISTRING(const char* section, const char* key, const char* otherwise, char* out)
{
    const std::string value = twnet::TWGETTWINISTRING(Text(section), Text(key), Text(otherwise));
    Put(out, TW_INI_VALUE_SIZE, value);
    return value.size();
}

int16_t TWGETTWINIVALUE(const char* section, const char* key, int16_t otherwise)
{
    return twnet::TWGETTWINIVALUE(Text(section), Text(key), otherwise);
}

int16_t TWGETPRIVATEPROFILEINT(const char*, const char*, int16_t, const char*)
{
    return 0;
}

int32_t ISPRIVATEPROFILESTRINGENABLED(const char* section, const char* key, int32_t otherwise, char* out, uint32_t size,
                                      const char* file)
{
    const auto room = static_cast<uint16_t>(size);
    const auto setting = twnet::ISPRIVATEPROFILESTRINGENABLED(Text(section), Text(key), otherwise, room, Text(file));
    Put(out, room, setting.text);
    return setting.value;
}

char* TWGETHOMEDIRECTORY2(const char* server, char* out)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    if (!server)
        return nullptr;
    if (const auto home = twnet::TWGETHOMEDIRECTORY2(server))
        return PutAndHold(result, out, *home);
    if (twnet::IsLocalServerName(server))
        Put(out, TW_PATH_SIZE, "");
    return nullptr;
}

int16_t TWREFORMATTOUNC(const char* path, char* out)
{
    const auto unc = twnet::TWREFORMATTOUNC(Text(path));
    const bool fits = unc && unc->size() < TW_PATH_SIZE;
    Put(out, TW_PATH_SIZE, fits ? *unc : "");
    return fits;
}

char* TWGETCONFIGSTRING(const char* server, const char* section, const char* key, const char* otherwise, char* out)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    return PutAndHold(result, out, twnet::TWGETCONFIGSTRING(Text(server), Text(section), Text(key), Text(otherwise)));
}

int16_t TWGETCONFIGVALUE(const char* server, const char* section, const char* key, int16_t otherwise)
{
    return twnet::TWGETCONFIGVALUE(Text(server), Text(section), Text(key), otherwise);
}
