/* Volumes, disks, directories and files. A figure too large for its field is the largest that fits. */
#pragma once

#include "twsnapin/exports/common.h"

#pragma pack(push, 1)

typedef struct {
    uint32_t totalBytes;
    uint32_t freeBytes;
    uint16_t totalDirectoryEntries;
    uint16_t availableDirectoryEntries;
    uint16_t removable;
} TWVolumeInfo;

typedef struct {
    uint16_t entries;
    uint16_t files;
    uint16_t subdirectories;
    uint32_t totalBytes;
} TWDirectoryInfo;

/* Dates and times are packed as DOS packs them, the date in the high word; 0 is never. */
typedef struct {
    char name[14];
    uint8_t attributes;
    uint8_t extendedAttributes;
    uint32_t size;
    uint16_t creationDate;
    uint16_t lastAccessDate;
    uint32_t lastUpdateDateAndTime;
    uint32_t ownerId;
    uint32_t lastArchiveDateAndTime;
} TWFileInformation;

#pragma pack(pop)

/* Always 0; the record is all zero when the volume cannot be read. */
TW_EXPORT int16_t NWVOLUMEINFO(const char* server, const char* volume, TWVolumeInfo* info);
/* Of the drive whose upper-case letter begins the path. 1 when done. */
TW_EXPORT int16_t LOCALDISKINFO(const char* path, TWVolumeInfo* info);
/* 0 when something fits the pattern, else 1. */
TW_EXPORT int16_t LOCALDIRECTORYINFO(const char* pattern, TWDirectoryInfo* info);
/* 0 when there is no normal file of that name. */
TW_EXPORT uint32_t FILESIZE(const char* path);

/* These two take a path in server form, and give 1 when done. `owner` is null or holds TW_NAME_SIZE. */
TW_EXPORT int16_t NWGETFILEINFORMATIONBYPATH(const char* path, TWFileInformation* record, char* owner);
TW_EXPORT int16_t NWGETFILEATTRIBUTES(const char* path, uint8_t* attributes, uint8_t* extended);

/* Whether all after the first dot is "EXE" or "COM". */
TW_EXPORT int16_t EXEFILE(const char* name);
/* Whether the name is that of a bindery file: of any server, of NetWare 2, of NetWare 3. */
TW_EXPORT int16_t NWSYSTEMFILE(const char* name);
TW_EXPORT int16_t NWSYSTEM286FILE(const char* name);
TW_EXPORT int16_t NWSYSTEM386FILE(const char* name);
