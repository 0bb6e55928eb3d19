/* Lists of file servers and product servers. A null `server` stands for the default connection. */
#pragma once

#include "twsnapin/exports/common.h"

/* These append to a string list in the caller's buffer and give the number of names, also of those that did not fit.
 * With size 0 they give the bytes needed. */
TW_EXPORT uint16_t NWSERVERLIST(uint16_t connection, char* buffer, uint16_t size);
TW_EXPORT uint16_t NWSERVERCONNECTIONLIST(uint16_t unused, char* buffer, uint16_t size);
TW_EXPORT uint16_t NWSERVERLOGGEDLIST(uint16_t unused, char* buffer, uint16_t size);
TW_EXPORT uint16_t NWTWSERVERLOGGEDLIST(uint16_t unused, char* buffer, uint16_t size);

/* These append to a string list that is null or allocated by the library; the caller frees the result with FarFree.
 * With nothing to append the list is returned as it is. After a failure the result is null, and the list is unchanged
 * and still the caller's. */
TW_EXPORT char* NWEXPANDSERVERLIST(const char* server, char* list);
TW_EXPORT char* NWEXPANDSERVERLOGGEDLIST(const char* unused, char* list);
TW_EXPORT char* NWEXPANDTWSERVERLIST(const void* unused, char* list);
TW_EXPORT char* NWEXPANDTWSERVERLOGGEDLIST(const void* unused, char* list);

TW_EXPORT int16_t NWSERVERCOUNT(const char* server);
TW_EXPORT int16_t NWTWSERVERCOUNT(void);
/* The first product server logged in to; `out` has TW_NAME_SIZE bytes. After 0 it holds the last server examined. */
TW_EXPORT int16_t NWGETLOGGEDTARNWELLSERVER(char* out);

/* 1 for a file server that is logged in to or advertised, 3 for a null name. */
TW_EXPORT int16_t NWVALIDSERVER(const char* name);
/* 1 when the workstation is logged in to the server and the product's engine is there. */
TW_EXPORT int16_t NWISTWSERVER(const char* name);
/* The same, or the main server's bindery has its advertisement. */
TW_EXPORT int16_t NWTWSERVERBYMAINCONNID(uint16_t mainConnection, const char* name);
TW_EXPORT int16_t NWTWSERVERBYMAINNAME(const char* mainServer, const char* name);
