/* What all families of exports share.
 *
 * Texts are NUL-terminated Windows-1252. An out buffer must have the size that its function names; no more is
 * written. A returned text lies in a static buffer that the next call of that function overwrites, unless the
 * function says that the caller frees it with FarFree. Nothing here may be called from two threads at once.
 */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define TW_EXPORT extern "C"
#else
#define TW_EXPORT extern
#endif

/* Buffer sizes, with the NUL. */
enum {
    TW_TREE_NAME_SIZE = 32,
    TW_NAME_SIZE = 48,       /* a server, user or other bindery object */
    TW_INI_VALUE_SIZE = 128, /* a value of the product INI or the module INI */
    TW_PATH_SIZE = 256,
    TW_FULL_NAME_SIZE = 514 /* an object of the directory */
};
