#include "twsnapin/util/file_information.h"

#include "platform/netware/bindery.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/string_helpers.h"
#include "twsnapin/util/trace.h"

namespace twnet {
namespace {

constexpr int kFileTraceLevel = 645;

bool NamesServer(std::string_view path)
{
    return FindFirst(path, "/") != kNowhere;
}

dos::Result<dos::FileInfo> ScanFileInformation(std::string_view path)
{
    const auto files = dos::FindFiles(path, dos::kHidden | dos::kSystem);
    if (!files)
        return files.Error();
    if (files->empty())
        return dos::kFileNotFound;
    return files->front();
}

} // namespace

bool EXEFILE(std::string_view name)
{
    const std::size_t dot = FindFirst(name, ".");
    return dot != kNowhere && IsOneOf(name.substr(dot + 1), {"EXE", "COM"});
}

bool NWSYSTEMFILE(std::string_view name)
{
    return NWSYSTEM386FILE(name) || NWSYSTEM286FILE(name);
}

bool NWSYSTEM286FILE(std::string_view name)
{
    return IsOneOf(name, {"net$bind.sys", "net$bval.sys"});
}

bool NWSYSTEM386FILE(std::string_view name)
{
    return IsOneOf(name, {"net$obj.sys", "net$prop.sys", "net$val.sys"});
}

std::optional<ServerFile> NWGETFILEINFORMATIONBYPATH(std::string_view path)
{
    const nw::Connection connection = ConnectionOfPath(path);
    if (connection == 0) {
        _TRACEFILE(kFileTraceLevel, "NWGetFileInformationByPath no connid");
        return std::nullopt;
    }
    if (!NamesServer(path))
        return std::nullopt;
    const auto file = ScanFileInformation(path);
    if (!file) {
        _TRACEFILE(kFileTraceLevel, "NWGetFileInformationByPath %x = NWScanFileInformation()", file.Error().Bits());
        return std::nullopt;
    }
    const auto owner = nw::GetObjectName(connection, file->owner);
    return ServerFile{*file, owner ? owner->name : ""};
}

std::optional<dos::Attributes> NWGETFILEATTRIBUTES(std::string_view path)
{
    if (ConnectionOfPath(path) == 0 || !NamesServer(path))
        return std::nullopt;
    const auto file = ScanFileInformation(path);
    return file ? std::optional(file->attributes) : std::nullopt;
}

} // namespace twnet
