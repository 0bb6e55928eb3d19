/*
 * Finds the home of an earlier release, from the start script or from a bindery property, and
 * converts between drive letters and server-and-volume paths. The lookups give nothing when the
 * file, the connection or the entry is missing, so a caller can leave its field as it was.
 */
#include "twcovrt6/paths.h"

#include "platform/base/format.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/util/path_forms.h"

namespace twcovrt6 {
namespace {

constexpr std::string_view kSearchAdd = "SEARCH ADD ";

std::optional<std::string> HomeInSearchPath(std::string_view server, std::string_view searchPath)
{
    // Without a volume there is no home. "SYS:\A\NLM\" on server S loses its last backslash, then
    // the first, then the NLM part, and gives "S/SYS:A".
    const auto colon = searchPath.find(':');
    if (colon == searchPath.npos)
        return std::nullopt;
    std::string path = WithoutTrailingBackslash(searchPath.substr(colon + 1));
    if (path.starts_with('\\'))
        path.erase(0, 1);
    // Without a backslash, npos + 1 wraps to 0 and the whole path is compared, so "NLM" alone
    // leaves the volume's root. "MYNLM" stays, since the last part must match exactly.
    if (const auto last = path.rfind('\\'); path.substr(last + 1) == "NLM")
        path.erase(last == path.npos ? 0 : last);
    return base::Format("%s/%s%s", server, searchPath.substr(0, colon + 1), path);
}

} // namespace

std::optional<std::string> FindHomeInStartScript(std::string_view server)
{
    const auto script = dos::ReadFile(base::Format("\\\\%s\\sys\\system\\twstart.ncf", server));
    return script ? HomeInScript(server, *script) : std::nullopt;
}

std::optional<std::string> HomeInScript(std::string_view server, std::string_view script)
{
    while (!script.empty()) {
        const std::size_t length = std::min(script.find_first_of("\r\n"), script.size());
        // Capitals make the search ignore case, and the home comes out in capitals too.
        const std::string line = base::ToUpper(script.substr(0, std::min<std::size_t>(length, kLongestText)));
        // The first such line decides, even if it names no volume; later ones are not tried.
        if (line.starts_with(kSearchAdd))
            return HomeInSearchPath(server, base::Trim(std::string_view(line).substr(kSearchAdd.size())));
        // Drops one character of the line break. After "\r\n" this leaves an empty line, which
        // matches nothing; the minimum covers a last line without a break.
        script.remove_prefix(std::min(length + 1, script.size()));
    }
    return std::nullopt;
}

std::optional<std::string> FindRelease4Home(std::string_view server)
{
    const auto info = twnet::TWGetNWConnInfo(server);
    if (!info)
        return std::nullopt;
    const auto value = nw::ReadPropertyValue(info->connection, {"HALV_TRNHSVR", nw::ObjectType::User}, "TRNHLOGDIR");
    return value ? std::optional(base::RecordReader(*value).Text(0, kLongestText)) : std::nullopt;
}

std::string NormaliseNetworkPath(std::string_view server, std::string_view path)
{
    if (twnet::HasDrive(path)) {
        const auto drive = dos::GetDriveStatus(dos::DriveNumber(path[0]));
        if (!drive || drive->kind != dos::DriveKind::Network)
            return std::string(path);
        const std::string_view rest = path.substr(2);
        // "F:A" with F: on SYS:PUBLIC needs a backslash put in to give "FS1/SYS:PUBLIC\A"; "F:\A"
        // brings its own.
        const bool needsSeparator = !drive->levels.empty() && !rest.empty() && !rest.starts_with('\\');
        return drive->Root() + (needsSeparator ? "\\" : "") + std::string(rest);
    }
    const auto colon = path.find_first_of(":\\/");
    // The colon must come before any slash, so "T/SYS:A" keeps its server. A single letter before
    // it is a drive, not a volume.
    const bool isVolumePath = colon != path.npos && colon >= 2 && path[colon] == ':';
    return isVolumePath ? base::Format("%s\\%s", server, path) : std::string(path);
}

int FindDriveByPath(std::string_view path)
{
    // Drive numbers start at 1, which leaves 0 free to mean none.
    for (int number = 1; number <= dos::kLastDrive; ++number) {
        const auto drive = dos::GetDriveStatus(number);
        if (drive && drive->kind == dos::DriveKind::Network && base::EqualsIgnoringCase(drive->Root(), path))
            return number;
    }
    return 0;
}

std::string WithoutTrailingBackslash(std::string_view path)
{
    return std::string(path.substr(0, path.size() - path.ends_with('\\')));
}

} // namespace twcovrt6
