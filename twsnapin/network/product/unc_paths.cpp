#include "twsnapin/network/product/unc_paths.h"

#include "platform/dos/drives.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/per_site.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/path_forms.h"

namespace twnet {
namespace {

constexpr std::size_t kLongestServer = 49;

/// Not the mapper of NWAUTOMAPPATH, whose caller may be between a mapping and its removal.
PerSite<DriveMapper> mapper;

} // namespace

std::optional<std::string> TWREFORMATTOUNC(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::size_t colon = path.find(':', slash);
    if (slash > kLongestServer || colon == kNowhere) {
        TraceDetail("twlocale :TWReformatToUNC : Source Path %s, UNC result path failed", path);
        return std::nullopt;
    }
    return base::Format("\\\\%s\\%s%s", path.substr(0, slash), path.substr(slash + 1, colon - slash - 1),
                        path.substr(colon + 1));
}

std::optional<std::string> ToUncPath(std::string_view path)
{
    std::string rooted(path);
    const std::size_t colon = path.find(':', path.find('/'));
    if (colon != kNowhere && !path.substr(colon + 1).starts_with('\\'))
        rooted.insert(colon + 1, 1, '\\');
    return TWREFORMATTOUNC(rooted);
}

std::optional<std::string> GetMapDriveFromUNCpath(std::string_view path)
{
    if (!IsUncPath(path))
        return std::nullopt;
    path.remove_prefix(kUncPrefix.size());
    const std::size_t serverEnd = FindFirst(path, "\\");
    const std::size_t volumeEnd = serverEnd == kNowhere ? kNowhere : FindFirst(path, "\\", serverEnd + 1);
    if (volumeEnd == kNowhere)
        return std::nullopt;
    std::string root(path.substr(0, volumeEnd + 1));
    root[serverEnd] = '/';
    root[volumeEnd] = ':';
    const auto mapped = mapper->Map(root);
    if (!mapped) {
        TracePrintf("twlocale : GetMapDriveFromUNCpath : AutoMapPath failed .Path %s\n", root);
        return std::nullopt;
    }
    return mapped->path + std::string(path.substr(volumeEnd + 1));
}

void DeleteMappedDrive(char letter)
{
    const int drive = dos::DriveNumber(letter);
    Failed(mapper->Delete(drive), "DeleteMappedDrive :NWDeleteDriveBase() error %x, Drive %d\n", drive);
}

} // namespace twnet
