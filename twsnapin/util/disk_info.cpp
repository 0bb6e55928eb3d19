#include "twsnapin/util/disk_info.h"

#include "platform/dos/drives.h"
#include "platform/dos/files.h"

#include <algorithm>
#include <limits>

namespace twnet {
namespace {

/// A volume's directory grows as it needs to.
constexpr std::uint16_t kUnlimitedEntries = 0xFFFF;

template <class Field>
Field Saturated(std::uint64_t value)
{
    return static_cast<Field>(std::min<std::uint64_t>(value, std::numeric_limits<Field>::max()));
}

std::optional<VolumeInfo> InfoOf(const nw::Result<nw::DiskSpace>& space, std::uint16_t entries)
{
    if (!space)
        return std::nullopt;
    return VolumeInfo{Saturated<std::uint32_t>(space->totalBytes), Saturated<std::uint32_t>(space->freeBytes), entries,
                      entries};
}

} // namespace

std::optional<VolumeInfo> NWVOLUMEINFO(std::string_view server, std::string_view volume)
{
    if (volume.ends_with(':'))
        volume.remove_suffix(1);
    return InfoOf(nw::GetVolumeSpace(nw::GetConnectionID(server).ValueOr(0), volume), kUnlimitedEntries);
}

std::optional<VolumeInfo> LOCALDISKINFO(std::string_view path)
{
    return path.empty() ? std::nullopt : InfoOf(dos::GetDiskSpace(path[0] - 'A' + 1), 0);
}

DirectoryInfo LOCALDIRECTORYINFO(std::string_view pattern)
{
    const auto entries = dos::FindFiles(pattern, dos::kHidden | dos::kSystem | dos::kDirectory).ValueOr({});
    const std::size_t directories = std::ranges::count_if(entries, &dos::FileInfo::IsDirectory);
    std::uint64_t bytes = 0;
    for (const dos::FileInfo& entry : entries)
        bytes += entry.size;
    return {Saturated<std::uint16_t>(entries.size()), Saturated<std::uint16_t>(entries.size() - directories),
            Saturated<std::uint16_t>(directories), Saturated<std::uint32_t>(bytes)};
}

std::uint32_t FILESIZE(std::string_view path)
{
    const auto files = dos::FindFiles(path).ValueOr({});
    return files.empty() ? 0 : Saturated<std::uint32_t>(files.front().size);
}

} // namespace twnet
