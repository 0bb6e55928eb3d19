/* The diagnostic trace. A pattern takes %d %i %u %x %X %c %s, with l for 32 bits. A result of 1 says that the line
 * passed the filter. The debugger output is standard error. */
#pragma once

#include "twsnapin/exports/common.h"

/* Either reads the settings from section "TRACE" of the module INI, or else of TRACE.INI. 1 when tracing is on. */
TW_EXPORT int16_t TWSETTRACEFILE(void);
TW_EXPORT int16_t SETTRACEFILE(void);
/* Sends every level to the file; a null path keeps the present one. */
TW_EXPORT int16_t TWSETLOGFILE(const char* path, int16_t debugger);

TW_EXPORT int16_t _TWTRACEFILE(int16_t level, const char* pattern, ...);
TW_EXPORT void _TRACEFILE(int16_t level, const char* pattern, ...);
/* At most 256 bytes are dumped. */
TW_EXPORT int16_t _TWTRACEHEX(int16_t level, uint16_t count, const void* bytes);
TW_EXPORT int16_t _TRACEHEX(int16_t level, uint16_t count, const void* bytes);

/* To the debugger output, at any level, while "trace" is on in the module INI or (the second) the product INI. */
TW_EXPORT int16_t _TWOUTPUTDEBUGSTRING(int16_t level, const char* pattern, ...);
TW_EXPORT int16_t _OUTPUTDEBUGSTRING2(int16_t level, const char* pattern, ...);
