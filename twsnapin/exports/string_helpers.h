/* Small helpers for file names and what the operator types. Of a character, the low byte counts. */
#pragma once

#include "twsnapin/exports/common.h"

/* Compares the extensions; but 1 when neither name has one, and 0 when only one has. */
TW_EXPORT int16_t LSTRCMPTOEXT(const char* a, const char* b);
TW_EXPORT int16_t ISLASTCHAR(const char* text, int16_t character);

/* These two always give 0. */
TW_EXPORT int16_t REPLACELASTCHAR(char* text, int16_t character);
TW_EXPORT int16_t REMOVERIGHTSPACES(char* text);

/* 1 when the text is null or empty, or holds a character of the set. */
TW_EXPORT int16_t ILLEGALCHARACTERS(const char* text, const char* set);
/* 1 when there was a character of the set to replace. */
TW_EXPORT int16_t REPLACEILLEGALCHARACTERS(char* text, const char* set, int16_t replacement);
