/* The C string functions, made to bear null: a null text reads as empty, and nothing is written to one. */
#pragma once

#include "twsnapin/exports/common.h"

/* The next character; a NUL is stepped over. */
TW_EXPORT char* TWANSINEXT(const char* position);
TW_EXPORT uint16_t TWFSTRLEN(const char* text);

/* A null source leaves the destination as it is, and gives a constant empty text. */
TW_EXPORT char* TWFSTRCPY(char* destination, const char* source);
TW_EXPORT char* TWFSTRNCPY(char* destination, const char* source, uint16_t count);
TW_EXPORT char* TWFSTRCAT(char* destination, const char* source);
TW_EXPORT char* TWFSTRNCAT(char* destination, const char* source, uint16_t count);
/* The caller frees the copy with FarFree. */
TW_EXPORT char* TWFSTRDUP(const char* text);

/* These two compare in the order in which the suite sorts names. */
TW_EXPORT int16_t TWFSTRCMP(const char* a, const char* b);
TW_EXPORT int16_t TWFSTRICMP(const char* a, const char* b);
/* These two compare bytes. */
TW_EXPORT int16_t TWFSTRNCMP(const char* a, const char* b, uint16_t count);
TW_EXPORT int16_t TWFSTRNICMP(const char* a, const char* b, uint16_t count);

TW_EXPORT uint16_t TWFSTRSPN(const char* text, const char* set);
TW_EXPORT uint16_t TWFSTRCSPN(const char* text, const char* set);
TW_EXPORT char* TWFSTRCHR(const char* text, int16_t character);
TW_EXPORT char* TWFSTRRCHR(const char* text, int16_t character);
TW_EXPORT char* TWFSTRPBRK(const char* text, const char* set);
TW_EXPORT char* TWFSTRSTR(const char* text, const char* sought);
/* All callers share one position. */
TW_EXPORT char* TWFSTRTOK(char* text, const char* delimiters);

/* These change the text in place and return it. */
TW_EXPORT char* TWFSTRUPR(char* text);
TW_EXPORT char* TWFSTRLWR(char* text);
TW_EXPORT char* TWFSTRREV(char* text);
TW_EXPORT char* TWFSTRSET(char* text, int16_t character);
TW_EXPORT char* TWFSTRNSET(char* text, int16_t character, uint16_t count);
