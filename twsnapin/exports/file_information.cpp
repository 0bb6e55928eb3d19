/*
 * Answers questions about volumes, disks, directories and files by calling the twnet function of
 * the same name and turning its result into a packed C record. The RecordOf overloads do that
 * conversion, with DosDate and DosTime packing the time stamps. Most functions report success in
 * the return value and write through the out pointers only once the lookup has succeeded;
 * NWVOLUMEINFO and LOCALDIRECTORYINFO write their record in either case.
 */
#include "twsnapin/exports/file_information.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/disk_info.h"
#include "twsnapin/util/file_information.h"

#include <algorithm>

using namespace twnet::exports;

namespace {

// Callers rely on this exact layout. Without the header's packing, alignment would pad the first
// two records to 16 and 12 bytes.
static_assert(sizeof(TWVolumeInfo) == 14 && sizeof(TWDirectoryInfo) == 10 && sizeof(TWFileInformation) == 36);

// The year has seven bits in a DOS date, so it runs from 1980 + 0 to 1980 + 127.
constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;

uint8_t ExtendedAttributes(dos::Attributes attributes)
{
    return static_cast<uint8_t>(attributes >> 8);
}

uint16_t DosDate(QDate date)
{
    // Year, month and day lie from the top bit down: 15 March 1996 is 16 << 9 | 3 << 5 | 15, or
    // 0x206F. A year out of range is clamped but keeps its month and day. An invalid QDate has 0
    // for all three and packs to 0.
    return (std::clamp(date.year(), kFirstDosYear, kLastDosYear) - kFirstDosYear) << 9 | date.month() << 5 | date.day();
}

uint16_t DosTime(QTime time)
{
    // Five bits cannot hold 59 seconds, so they count in twos: 13:45:31 packs to 0x6DAF and reads
    // back as 13:45:30.
    return time.hour() << 11 | time.minute() << 5 | time.second() / 2;
}

TWVolumeInfo RecordOf(const twnet::VolumeInfo& info)
{
    // Braces refuse narrowing, so the figures must already have the field widths in VolumeInfo.
    return {info.totalBytes, info.freeBytes, info.totalDirectoryEntries, info.availableDirectoryEntries,
            info.removable};
}

/// A volume keeps one date of a file, which stands for its creation and last access too.
TWFileInformation RecordOf(const dos::FileInfo& info)
{
    const uint16_t date = DosDate(info.modified.date());
    // The size is capped rather than wrapped: 5 GiB becomes 4294967295, not 1 GiB. Fields not
    // named here start as zero, which makes the archive date "never".
    TWFileInformation record{
        .attributes = static_cast<uint8_t>(info.attributes),
        .extendedAttributes = ExtendedAttributes(info.attributes),
        .size = static_cast<uint32_t>(std::min<std::uint64_t>(info.size, UINT32_MAX)),
        .creationDate = date,
        .lastAccessDate = date,
        .lastUpdateDateAndTime = uint32_t{date} << 16 | DosTime(info.modified.time()),
        .ownerId = info.owner,
    };
    base::CopyText(record.name, info.name);
    return record;
}

} // namespace

int16_t NWVOLUMEINFO(const char* server, const char* volume, TWVolumeInfo* info)
{
    PutValue(info, RecordOf(twnet::NWVOLUMEINFO(Text(server), Text(volume)).value_or(twnet::VolumeInfo{})));
    return 0;
}

int16_t LOCALDISKINFO(const char* path, TWVolumeInfo* info)
{
    const auto disk = twnet::LOCALDISKINFO(Text(path));
    if (disk)
        PutValue(info, RecordOf(*disk));
    return disk.has_value();
}

int16_t LOCALDIRECTORYINFO(const char* pattern, TWDirectoryInfo* info)
{
    const twnet::DirectoryInfo found = twnet::LOCALDIRECTORYINFO(Text(pattern));
    PutValue(info, TWDirectoryInfo{found.entries, found.files, found.subdirectories, found.totalBytes});
    // The sense is reversed: 1 means that nothing was found.
    return found.entries == 0;
}

uint32_t FILESIZE(const char* path)
{
    return twnet::FILESIZE(Text(path));
}

int16_t NWGETFILEINFORMATIONBYPATH(const char* path, TWFileInformation* record, char* owner)
{
    const auto file = twnet::NWGETFILEINFORMATIONBYPATH(Text(path));
    if (!file)
        return 0;
    PutValue(record, RecordOf(file->info));
    Put(owner, TW_NAME_SIZE, file->ownerName);
    return 1;
}

int16_t NWGETFILEATTRIBUTES(const char* path, uint8_t* attributes, uint8_t* extended)
{
    const auto all = twnet::NWGETFILEATTRIBUTES(Text(path));
    if (!all)
        return 0;
    PutValue(attributes, *all);
    PutValue(extended, ExtendedAttributes(*all));
    return 1;
}

int16_t EXEFILE(const char* name)
{
    return twnet::EXEFILE(Text(name));
}

int16_t NWSYSTEMFILE(const char* name)
{
    return twnet::NWSYSTEMFILE(Text(name));
}

int16_t NWSYSTEM286FILE(const char* name)
{
    return twnet::NWSYSTEM286FILE(Text(name));
}

int16_t NWSYSTEM386FILE(const char* name)
{
    return twnet::NWSYSTEM386FILE(Text(name));
}
