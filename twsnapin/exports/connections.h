/* Questions about one connection, and directory contexts. A connection or a context that does not exist is 0. */
#pragma once

#include "twsnapin/exports/common.h"

/* The default connection. */
TW_EXPORT uint16_t NWGETCONNID(void);
TW_EXPORT uint16_t NWGETSERVERCONNID(const char* server);
TW_EXPORT int16_t NWISWIN9X(void);
TW_EXPORT int16_t NWISSERVER40(const char* server);

/* 1 when somebody is logged in there. */
TW_EXPORT int16_t NWGETSERVERSTATE(const char* server);
TW_EXPORT int16_t NWSERVERLOGGEDINBYCONNID(uint16_t connection);
TW_EXPORT int16_t NWSERVERLOGGEDINBYNAME(const char* server);
TW_EXPORT int16_t NWSERVERLOGGEDIN(const void* unused, const char* server);
/* `out` has TW_FULL_NAME_SIZE bytes, or is null. 0, with `out` empty, without a connection. */
TW_EXPORT int16_t NWGETUSERONSERVER(const char* server, char* out);

/* 1 when directory services can be used. */
TW_EXPORT int16_t NWDSISCONTEXT(void);
/* A new context with that name context, which the caller frees. */
TW_EXPORT uint32_t NWDSGETCONTEXTTEXT(const char* nameContext);
TW_EXPORT int16_t NWDSFREECONTEXTTEXT(uint32_t context);
/* The directory user's full name; `out` has TW_FULL_NAME_SIZE bytes. 0 when done; else 1, with `out` empty. */
TW_EXPORT int16_t NWDSGETUSERCONTEXT(const char* nameContext, char* out);
