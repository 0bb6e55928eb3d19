/* The product's texts and switches, the library's own INI file, and a server's home directory and TWCONFIG.INI.
 * An out buffer may be null. */
#pragma once

#include "twsnapin/exports/common.h"

/* Text 1 of the library's string table; `out` has TW_INI_VALUE_SIZE bytes. */
TW_EXPORT char* TWPRODUCTNAME(char* out);
/* Empty for an id that the table lacks. */
TW_EXPORT char* TWPRODUCTSTRING(uint16_t id);
/* 1 for the items 0 and 18, and on a double-byte system for 2 and 15. */
TW_EXPORT int16_t TWCONFIGURATION(int16_t item);
/* Item 18: whether the product uses that server through its bindery. Any other item gives 0. */
TW_EXPORT int16_t TWCONFIGURATION2(const char* server, int16_t item);

/* The library's directory and the module INI in it; `out` has TW_PATH_SIZE bytes. */
TW_EXPORT char* TWGETPRODUCTDIR(char* out);
TW_EXPORT char* TWGETPRODUCTINI(char* out);
/* A value of the module INI; `out` has TW_INI_VALUE_SIZE bytes. Gives its length. */
TW_EXPORT int16_t TWGETTWINISTRING(const char* section, const char* key, const char* otherwise, char* out);
TW_EXPORT int16_t TWGETTWINIVALUE(const char* section, const char* key, int16_t otherwise);
/* Always 0. */
TW_EXPORT int16_t TWGETPRIVATEPROFILEINT(const char* section, const char* key, int16_t otherwise, const char* file);
/* 1 or 0 for a word such as "Enabled" or "no", 0 for an empty one, and `otherwise` for any other. Only the low 16 bits
 * of the size count. */
TW_EXPORT int32_t ISPRIVATEPROFILESTRINGENABLED(const char* section, const char* key, int32_t otherwise, char* out,
                                                uint32_t size, const char* file);

/* `out` has TW_PATH_SIZE bytes in these three. */

/* "FS1/SYS:TARNWELL", or null. */
TW_EXPORT char* TWGETHOMEDIRECTORY2(const char* server, char* out);
/* "FS1/SYS:\DATA" becomes "\\FS1\SYS\DATA"; what follows the colon is appended as it stands. 0, with `out` empty, for
 * a path of another form or one that is too long. */
TW_EXPORT int16_t TWREFORMATTOUNC(const char* path, char* out);
/* A value of the server's TWCONFIG.INI. */
TW_EXPORT char* TWGETCONFIGSTRING(const char* server, const char* section, const char* key, const char* otherwise,
                                  char* out);
TW_EXPORT int16_t TWGETCONFIGVALUE(const char* server, const char* section, const char* key, int16_t otherwise);
