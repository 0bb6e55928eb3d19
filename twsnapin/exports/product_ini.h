/* What a host tells the utilities about its INI file and directories. A setter returns the stored text; given null
 * it stores nothing and returns an empty one. */
#pragma once

#include "twsnapin/exports/common.h"

/* Paths of at most 255 characters. `out` holds TW_PATH_SIZE. */
TW_EXPORT char* NWSETTWFILEINI(const char* path);
/* Always 0. */
TW_EXPORT int16_t NWGETTWFILEINI(char* out);
TW_EXPORT char* NWSETTWPROGRAMDIR(const char* directory);
TW_EXPORT char* NWGETTWPROGRAMDIR(char* out);

/* The section of the product's directories and the key of each, of at most 19 characters. */
TW_EXPORT char* NWSETTWPATHINI(const char* section);
TW_EXPORT char* NWSETTWQUEUEINI(const char* key);
TW_EXPORT char* NWSETTWLOGINI(const char* key);
TW_EXPORT char* NWSETTWTEMPINI(const char* key);
/* The length read; the default is the program directory. `out` holds TW_INI_VALUE_SIZE. */
TW_EXPORT int16_t NWGETTWQUEUEDIR(char* out);
TW_EXPORT int16_t NWGETTWLOGDIR(char* out);
TW_EXPORT int16_t NWGETTWTEMPDIR(char* out);

/* The pseudo-server name of the workstation itself, of at most 49 characters. Case counts. */
TW_EXPORT char* NWSETLOCALSTRING(const char* name);
TW_EXPORT int16_t NWISLOCALSTRING(const char* name);

/* Where the product INI keeps the local user's mail directory; at most 49 characters each. Returns the section. */
TW_EXPORT char* NWSETUSERDIRECTORY(const char* section, const char* key);
/* 1 when done. `out` holds TW_PATH_SIZE. */
TW_EXPORT int16_t NWGETNETWORKMAILDIRECTORY(const char* server, char* out);
/* The same, but for the local pseudo-server it reads the product INI and gives the length. */
TW_EXPORT int16_t NWGETMAILDIRECTORY(const char* server, char* out);

/* The length read. `out` is null or holds TW_INI_VALUE_SIZE. */
TW_EXPORT int16_t NWGETTWINISTRING(const char* section, const char* key, const char* otherwise, char* out);
TW_EXPORT int16_t NWGETTWINIVALUE(const char* section, const char* key, int16_t otherwise);
/* A null value removes the key, a null key the section. 1 when done. */
TW_EXPORT int16_t NWSETTWINISTRING(const char* section, const char* key, const char* value);

TW_EXPORT int32_t NWTWPROGRAMTYPE(void);
/* Gives the program type. `name` holds TW_NAME_SIZE. */
TW_EXPORT int32_t NWTWPROGRAMVERSION(char* name, uint8_t* majorVersion, uint8_t* minorVersion, uint8_t* revision);
