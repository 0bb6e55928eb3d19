/* Path forms, levels, validation and drive mapping. Every out buffer holds TW_PATH_SIZE, and so does a path that
 * can grow. */
#pragma once

#include "twsnapin/exports/common.h"

/* Path kinds. */
enum { TW_PATH_OTHER, TW_PATH_MACINTOSH, TW_PATH_PC, TW_PATH_UNIX, TW_PATH_NETWARE, TW_PATH_UNC };

/* Validation codes. */
enum {
    TW_VALID,
    TW_IS_FILE,
    TW_NOT_FOUND_ON_VOLUME, /* not found, and the path has a drive, NetWare or UNC form */
    TW_NOT_FOUND,
    TW_EMPTY,
    TW_OUT_OF_BOUNDS, /* outside the required prefix, or not on a drive */
    TW_IS_DIRECTORY,
    TW_INVALID_DRIVE,
    TW_NOT_DRIVE_FORM,
    TW_NAME_TOO_LONG,
    TW_SEPARATOR_IN_NAME,
    TW_WANTED_NAME_TOO_LONG /* with TW_NAMES_FILE */
};

/* Validation flags. */
enum {
    TW_MAY_BE_EMPTY = 0x01,
    TW_NAMES_FILE = 0x02,
    TW_ANY_ENTRY_IS_DIRECTORY = 0x04,
    TW_NEEDS_PREFIX = 0x08,
    TW_NEEDS_DRIVE = 0x10,
    TW_NO_DIRECTORY = 0x20,
    TW_NO_DRIVE_NEEDED = 0x40,
    TW_ACCEPT_UNC = 0x80
};

/* The kind. A PC or NetWare path goes through FIXPATHTOBACKSLASH. */
TW_EXPORT int16_t IDENTIFYPATH(char* path);
/* Turns the slashes after the first colon into backslashes. 0 without a colon. */
TW_EXPORT int16_t FIXPATHTOBACKSLASH(char* path);

/* These cut the path at its last separator and copy what follows. Without a separator nothing is written. */
TW_EXPORT char* SPLITPCPATH(char* path, char* name);
TW_EXPORT void SPLITUNIXPATH(char* path, char* name);
TW_EXPORT void SPLITMACPATH(char* path, char* name);
/* By the kind; 0 for a NetWare or other path. */
TW_EXPORT int16_t SPLITPATH(char* path, char* name);

/* The kind. A part that the path does not tell is not written. */
TW_EXPORT int16_t BREAKUPPATH(const char* path, char* server, char* volume, char* directory);
/* These always give 1, and the last two write nothing. */
TW_EXPORT int16_t BREAKUPPATHMAC(const char* path, char* server, char* volume, char* directory);
TW_EXPORT int16_t BREAKUPPATHUNIX(const char* path, char* server, char* volume, char* directory);
TW_EXPORT int16_t BREAKUPPATHMSNET(const char* path, char* server, char* volume, char* directory);
TW_EXPORT int16_t BREAKUPPATHSERVER(const char* path, char* server, char* volume, char* directory);
TW_EXPORT int16_t BREAKUPPATHPC(const char* path, char* server, char* volume, char* directory);

/* These give 0 for a path without a separator. `last` may be null, and in the first it begins with its separator. */
TW_EXPORT int16_t REMOVELASTLEVEL(const char* path, char* directory, char* last);
TW_EXPORT int16_t GETLASTLEVEL(const char* path, char* last);
TW_EXPORT int16_t GETFIRSTLEVEL(const char* path, char* first);
TW_EXPORT int16_t REMOVEFIRSTLEVEL(const char* path, char* rest);
/* 1 when middle levels were replaced by "...", 0 when the path was copied. */
TW_EXPORT int16_t SQUEEZEPATH(const char* path, uint16_t maximum, char* out);

/* Whether the text, which loses its trailing blanks, ends in a colon and at most one slash or backslash. */
TW_EXPORT int16_t ISDRIVEFORMAT(char* text);
/* These give a validation code. */
TW_EXPORT int16_t VALIDFILEFORMAT(const char* name);
TW_EXPORT int16_t VALIDLOCALDRIVE(const char* text, uint16_t flags);
TW_EXPORT int16_t VALIDREMOTEDRIVE(const char* text, uint16_t flags);
TW_EXPORT int16_t VALIDDRIVE(const char* text, uint16_t flags);
TW_EXPORT int16_t VALIDDIRECTORY(const char* path, uint16_t flags);
TW_EXPORT int16_t VALIDPATH(const char* path, uint16_t flags);
/* With a base directory, a plain file name grows into a path in it. The last two may be null. */
TW_EXPORT int16_t VALIDPATHCHECK(char* path, uint16_t flags, const char* prefix, const char* baseDirectory);

/* Maps a drive to a path in server form, which becomes "z:\". The drive (26 down to 7), or 0. */
TW_EXPORT int16_t NWAUTOMAPPATH(char* path);
/* The same for the root of the path's volume; the directory follows the drive. The path can grow. */
TW_EXPORT int16_t NWAUTOMAPUPTOVOLUME(char* path);
/* Also returns to the drive and directory that were current at the last mapping. */
TW_EXPORT int16_t NWDELETEMAPPEDDRIVE(int16_t drive);
/* Rewrites the path, which can grow, in server form. 1 when done. */
TW_EXPORT int16_t NWTRANSLATEDRIVELETTER(char* path);
