/*
 * Passes the host's INI settings to the library and reads values back. The setters name the INI
 * file, its sections and its keys, and the directory getters then depend on them, so a host should
 * make its settings first. Setters return text from static buffers that the caller must not free,
 * while getters fill the caller's buffer and mostly return a length.
 */
#include "twsnapin/exports/product_ini.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/mail_directory.h"
#include "twsnapin/util/product_ini.h"

using namespace twnet::exports;

namespace {

// Each Setter makes its own instance of this template with its own static buffer, so the text
// returned by one setter is not overwritten by another, only by the next call of the same one.
// Null skips the setter, which keeps the earlier setting.
template <auto Setter>
char* Store(const char* text)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    return text ? result.Hold(Setter(text)) : NoText();
}

int16_t PutIniValue(char* out, std::string_view value)
{
    Put(out, TW_INI_VALUE_SIZE, value);
    // This is the length of the value read, whatever `out` could take, and an empty value gives 0.
    return static_cast<int16_t>(value.size());
}

} // namespace

char* NWSETTWFILEINI(const char* path)
{
    return Store<twnet::NWSETTWFILEINI>(path);
}

int16_t NWGETTWFILEINI(char* out)
{
    Put(out, TW_PATH_SIZE, twnet::NWGETTWFILEINI());
    return 0;
}

char* NWSETTWPROGRAMDIR(const char* directory)
{
    return Store<twnet::NWSETTWPROGRAMDIR>(directory);
}

char* NWGETTWPROGRAMDIR(char* out)
{
    return Put(out, TW_PATH_SIZE, twnet::NWGETTWPROGRAMDIR());
}

char* NWSETTWPATHINI(const char* section)
{
    return Store<twnet::NWSETTWPATHINI>(section);
}

char* NWSETTWQUEUEINI(const char* key)
{
    return Store<twnet::NWSETTWQUEUEINI>(key);
}

char* NWSETTWLOGINI(const char* key)
{
    return Store<twnet::NWSETTWLOGINI>(key);
}

char* NWSETTWTEMPINI(const char* key)
{
    return Store<twnet::NWSETTWTEMPINI>(key);
}

int16_t NWGETTWQUEUEDIR(char* out)
{
    return PutIniValue(out, twnet::NWGETTWQUEUEDIR());
}

int16_t NWGETTWLOGDIR(char* out)
{
    return PutIniValue(out, twnet::NWGETTWLOGDIR());
}

int16_t NWGETTWTEMPDIR(char* out)
{
    return PutIniValue(out, twnet::NWGETTWTEMPDIR());
}

char* NWSETLOCALSTRING(const char* name)
{
    return Store<twnet::NWSETLOCALSTRING>(name);
}

int16_t NWISLOCALSTRING(const char* name)
{
    return name && twnet::NWISLOCALSTRING(name);
}

char* NWSETUSERDIRECTORY(const char* section, const char* key)
{
    static ResultBuffer<TW_PATH_SIZE> result;
    // The library is called before `section` is tested, so a null section or key reaches it as an
    // absent value. Only the returned text depends on `section`.
    char* stored = result.Hold(twnet::NWSETUSERDIRECTORY(OptionalText(section), OptionalText(key)));
    return section ? stored : NoText();
}

int16_t NWGETNETWORKMAILDIRECTORY(const char* server, char* out)
{
    return server && PutIfAny(out, TW_PATH_SIZE, twnet::NWGETNETWORKMAILDIRECTORY(server));
}

int16_t NWGETMAILDIRECTORY(const char* server, char* out)
{
    // The results differ in meaning: a length for the local name, 1 or 0 for a server. A null
    // server is not local, and the network branch answers it with 0.
    return NWISLOCALSTRING(server) ? PutIniValue(out, twnet::LocalMailDirectory())
                                   : NWGETNETWORKMAILDIRECTORY(server, out);
}

int16_t NWGETTWINISTRING(const char* section, const char* key, const char* otherwise, char* out)
{
    return PutIniValue(out, twnet::NWGETTWINISTRING(Text(section), Text(key), Text(otherwise)));
}

int16_t NWGETTWINIVALUE(const char* section, const char* key, int16_t otherwise)
{
    return twnet::NWGETTWINIVALUE(Text(section), Text(key), otherwise);
}

int16_t NWSETTWINISTRING(const char* section, const char* key, const char* value)
{
    // Null has to stay distinct from empty here, because a null key or value means removal; Text
    // would blur the two. A null section gives 0 and changes nothing.
    return section && twnet::NWSETTWINISTRING(section, OptionalText(key), OptionalText(value));
}

int32_t NWTWPROGRAMTYPE()
{
    return twnet::NWTWPROGRAMTYPE();
}

int32_t NWTWPROGRAMVERSION(char* name, uint8_t* majorVersion, uint8_t* minorVersion, uint8_t* revision)
{
    constexpr twnet::ProgramVersion version = twnet::NWTWPROGRAMVERSION();
    Put(name, TW_NAME_SIZE, version.name);
    PutValue(majorVersion, version.majorVersion);
    PutValue(minorVersion, version.minorVersion);
    PutValue(revision, version.revision);
    // The version goes out only through the pointers; the result is the program type.
    return twnet::NWTWPROGRAMTYPE();
}
