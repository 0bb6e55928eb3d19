/* The product's directories on a server, in server form. `out` holds TW_PATH_SIZE, and the result is always 1. */
#pragma once

#include "twsnapin/exports/common.h"

/* Without a home, `out` stays as it was. */
TW_EXPORT int16_t NWGETTWHOMEDIRECTORYBYSERVER(const char* server, char* out);
TW_EXPORT int16_t NWGETTWHOMEDIRECTORYBYCONNID(uint16_t connection, char* out);

/* Without a home, `out` is just "\DATABASE". */
TW_EXPORT int16_t NWGETTWDATABASEDIRECTORYBYSERVER(const char* server, char* out);
TW_EXPORT int16_t NWGETTWDATABASEDIRECTORYBYCONNID(uint16_t connection, char* out);
