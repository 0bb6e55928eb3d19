#include "twsnapin/util/drive_mapping.h"

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "twsnapin/util/trace.h"

namespace twnet {
namespace {

constexpr int kLowestBorrowedDrive = 7;
constexpr int kMappingTraceLevel = 174;

DriveMapper sharedMapper;

} // namespace

nw::Connection ConnectionOfPath(std::string_view path)
{
    const auto parsed = dos::ParsePath(path);
    return parsed && !parsed->server.empty() ? nw::GetConnectionID(parsed->server).ValueOr(0) : 0;
}

std::optional<MappedDrive> DriveMapper::Map(std::string_view path)
{
    savedDirectory_ = dos::CurrentDirectory();
    savedDrive_ = dos::CurrentDrive();
    _TRACEFILE(kMappingTraceLevel, "NWAutoMapPath(%s) Rev 1.00b", path);

    for (int drive = dos::kLastDrive; drive >= kLowestBorrowedDrive; --drive) {
        if (const auto status = dos::GetDriveStatus(drive); !status || status->kind != dos::DriveKind::Free) {
            _TRACEFILE(kMappingTraceLevel, "%x = NWGetDriveStatus", status.Error().Bits());
            continue;
        }
        const std::size_t slash = path.find('/');
        if (slash == path.npos)
            return std::nullopt;
        const std::string_view directory = path.substr(slash + 1);
        const std::string root = base::Format("%c:\\", base::ToLower(dos::DriveLetter(drive)));
        const dos::Code code =
            dos::SetDriveBase(drive, ConnectionOfPath(path), directory, dos::MappingFor::ThisProgram);
        if (code.Ok())
            return MappedDrive{drive, root};
        _TRACEFILE(kMappingTraceLevel, "%x = NWSetDriveBase()", code.Bits());
        _TRACEFILE(kMappingTraceLevel, "NWSetDriveBase fail to map %s", directory);
        _TRACEFILE(kMappingTraceLevel, "NWSetDriveBase faied to map to %s", root);
    }
    return std::nullopt;
}

dos::Code DriveMapper::Delete(int drive) const
{
    dos::SetCurrentDrive(savedDrive_);
    dos::ChangeDirectory(savedDirectory_);
    return dos::DeleteDriveBase(drive);
}

std::optional<MappedDrive> NWAUTOMAPPATH(std::string_view path)
{
    return sharedMapper.Map(path);
}

std::optional<MappedDrive> NWAUTOMAPUPTOVOLUME(std::string_view path)
{
    const auto parsed = dos::ParsePath(path);
    if (!parsed || parsed->server.empty())
        return std::nullopt;
    auto mapped = NWAUTOMAPPATH(base::Format("%s/%s:", parsed->server, parsed->volume));
    if (mapped)
        mapped->path += parsed->Directory();
    return mapped;
}

bool NWDELETEMAPPEDDRIVE(int drive)
{
    return sharedMapper.Delete(drive).Ok();
}

std::optional<std::string> NWTRANSLATEDRIVELETTER(std::string_view path)
{
    const auto parsed = dos::ParsePath(path);
    if (!parsed)
        return std::nullopt;
    if (parsed->server.empty())
        return base::Format("%s:%s", parsed->volume, parsed->Directory());
    return base::Format("%s/%s:%s", parsed->server, parsed->volume, parsed->Directory());
}

} // namespace twnet
