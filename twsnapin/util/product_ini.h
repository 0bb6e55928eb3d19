#pragma once

// What a host tells the utilities at start about its INI file and directories, and the reads and writes of that
// file. Every name is empty until it is set; a setter returns what it stored, which is cut to the size that C
// callers allow for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twnet {

/// The path of the product INI. While it is empty, reads give their defaults and writes fail.
std::string NWSETTWFILEINI(std::string_view path);
std::string NWGETTWFILEINI();
std::string NWSETTWPROGRAMDIR(std::string_view directory);
std::string NWGETTWPROGRAMDIR();

/// The section that holds the product's directories, and the key of each in it.
std::string NWSETTWPATHINI(std::string_view section);
std::string NWSETTWQUEUEINI(std::string_view key);
std::string NWSETTWLOGINI(std::string_view key);
std::string NWSETTWTEMPINI(std::string_view key);
/// The program directory where the product INI names none.
std::string NWGETTWQUEUEDIR();
std::string NWGETTWLOGDIR();
std::string NWGETTWTEMPDIR();

/// Where the product INI keeps the local user's mail directory. What is not given stays; returns the section.
std::string NWSETUSERDIRECTORY(std::optional<std::string_view> section, std::optional<std::string_view> key);
std::string LocalMailDirectory();

/// The pseudo-server name that stands for the workstation itself. Case counts.
std::string NWSETLOCALSTRING(std::string_view name);
bool NWISLOCALSTRING(std::string_view name);

/// At most 127 characters.
std::string NWGETTWINISTRING(std::string_view section, std::string_view key, std::string_view otherwise = {});
int NWGETTWINIVALUE(std::string_view section, std::string_view key, int otherwise);
/// Without a value the key is removed, and without a key the section.
bool NWSETTWINISTRING(std::string_view section, std::optional<std::string_view> key,
                      std::optional<std::string_view> value);

/// Empties every stored name, as at load.
void ResetStoredNames();

struct ProgramVersion {
    std::string_view name;
    std::uint8_t majorVersion;
    std::uint8_t minorVersion;
    std::uint8_t revision;
};

constexpr int NWTWPROGRAMTYPE()
{
    return 2;
}

constexpr ProgramVersion NWTWPROGRAMVERSION()
{
    return {"Tarnwell", 5, 1, 0};
}

} // namespace twnet
