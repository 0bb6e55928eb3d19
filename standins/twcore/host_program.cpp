/*
 * Stores what the program registers in one process-wide record, which RegisteredProgram returns by
 * reference, so later registrations show through it. Each setter overwrites its own fields; those
 * not yet set are empty.
 */
#include "standins/twcore/host_program.h"

namespace twcore {
namespace {

HostProgram program;

} // namespace

void TWCORESETFILEINI(std::string_view path)
{
    program.productIni = path;
}

void TWCORESETUSERDIRECTORY(std::string_view section, std::string_view key)
{
    program.userDirectorySection = section;
    program.userDirectoryKey = key;
}

void TWCORESETPATHINI(std::string_view section)
{
    program.directoriesSection = section;
}

void TWCORESETSTRINGS(std::string_view first, std::string_view second)
{
    program.firstString = first;
    program.secondString = second;
}

const HostProgram& RegisteredProgram()
{
    return program;
}

} // namespace twcore
