/*
 * Gives the trace its C entry points: each one turns C arguments into the types that twnet works
 * with and passes the result code back where it has one. The variadic functions format the whole
 * message here and hand over finished text, while levels and destinations are left to twnet.
 */
#include "twsnapin/exports/trace.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/trace.h"

using namespace twnet::exports;

namespace {

// A null pointer gives an empty view whatever the count says, so a dump never reads through it.
base::ByteView Bytes(const void* bytes, std::size_t count)
{
    return {static_cast<const std::uint8_t*>(bytes), bytes ? count : 0};
}

} // namespace

int16_t TWSETTRACEFILE()
{
    return twnet::TWSETTRACEFILE();
}

int16_t SETTRACEFILE()
{
    return twnet::TWSETTRACEFILE();
}

int16_t TWSETLOGFILE(const char* path, int16_t debugger)
{
    twnet::TWSETLOGFILE(OptionalText(path), debugger != 0);
    return 1;
}

int16_t _TWTRACEFILE(int16_t level, const char* pattern, ...)
{
    // Each variadic function needs its own va_start and va_end, in the same function. Formatting
    // comes before the level is looked at, so the arguments must match the pattern even for lines
    // that are filtered out.
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string message = base::FormatVariadic(Text(pattern), arguments);
    va_end(arguments);
    return twnet::TraceMessage(level, message);
}

void _TRACEFILE(int16_t level, const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string message = base::FormatVariadic(Text(pattern), arguments);
    va_end(arguments);
    twnet::TraceMessage(level, message);
}

int16_t _TWTRACEHEX(int16_t level, uint16_t count, const void* bytes)
{
    return twnet::_TWTRACEHEX(level, Bytes(bytes, count));
}

int16_t _TRACEHEX(int16_t level, uint16_t count, const void* bytes)
{
    return twnet::_TRACEHEX(level, Bytes(bytes, count));
}

// The level is unnamed because it has no influence here.
int16_t _TWOUTPUTDEBUGSTRING(int16_t, const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string message = base::FormatVariadic(Text(pattern), arguments);
    va_end(arguments);
    return twnet::_TWOUTPUTDEBUGSTRING(message);
}

int16_t _OUTPUTDEBUGSTRING2(int16_t, const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string message = base::FormatVariadic(Text(pattern), arguments);
    va_end(arguments);
    return twnet::_OUTPUTDEBUGSTRING2(message);
}
