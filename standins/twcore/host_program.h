#pragma once

// What a program tells TWCORE about itself when it starts.

#include <string>
#include <string_view>

namespace twcore {

struct HostProgram {
    std::string productIni;
    std::string userDirectorySection;
    std::string userDirectoryKey;
    std::string directoriesSection;
    std::string firstString;
    std::string secondString;
};

void TWCORESETFILEINI(std::string_view path);
void TWCORESETUSERDIRECTORY(std::string_view section, std::string_view key);
void TWCORESETPATHINI(std::string_view section);
void TWCORESETSTRINGS(std::string_view first, std::string_view second);

const HostProgram& RegisteredProgram();

} // namespace twcore
