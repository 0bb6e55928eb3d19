/* String lists: non-empty texts, each with its NUL, then one more NUL. Entries are numbered from 1. The empty list
 * is two NULs, or null. */
#pragma once

#include "twsnapin/exports/common.h"

/* Frees a list, array or text that the library allocated. Null when it was freed, else the pointer itself. */
TW_EXPORT void* FarFree(void* block);

/* The next character; a NUL is stepped over. */
TW_EXPORT char* NWANSINEXT(const char* position);

/* Appends inside the caller's buffer, which starts as two NULs. 0 when the text does not fit. */
TW_EXPORT int16_t ADDTOSTRINGLIST(char* buffer, const char* text, uint16_t size);
/* `out` must hold the entry. 0, with `out` untouched, when there is no such entry. */
TW_EXPORT int16_t GETFROMSTRINGLIST(const char* list, char* out, int16_t number);
/* The entry's number, or 0. Case counts. */
TW_EXPORT int16_t FINDSTRINGINSTRINGLIST(const char* list, const char* text);
TW_EXPORT int16_t GETCOUNTFROMSTRINGLIST(const char* list);
/* The bytes of the whole list for count 0, else of its first entries without the final NUL. */
TW_EXPORT uint16_t GETSIZEOFSTRINGLIST(const char* list, uint16_t count);
/* Changes the first entry only; but with `from` 0 it replaces the NUL of every entry, which makes one text. */
TW_EXPORT int16_t REPLACECHARINSTRINGLIST(char* list, int16_t from, int16_t to);

/* The caller frees these three results. A list passed in must be null or allocated by the library, and may move;
 * after a null result it is unchanged and still the caller's. */

/* The entries joined, each followed by the separator. */
TW_EXPORT char* EXPANDNULLINSTRINGLIST(const char* list, const char* separator);
TW_EXPORT char* EXPANDSTRINGLIST(char* list, const char* text);
/* Appends the non-empty parts of the text, whose delimiters become NULs. */
TW_EXPORT char* MAKESTRINGLISTFROMSTRING(char* list, char* text, const char* delimiters);
