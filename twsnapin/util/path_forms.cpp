#include "twsnapin/util/path_forms.h"

#include "platform/dos/paths.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/string_helpers.h"

namespace twnet {
namespace {

bool IsDoubled(std::string_view path, std::size_t at)
{
    return at != kNowhere && at + 1 < path.size() && path[at + 1] == path[at];
}

std::optional<SplitName> SplitAtLast(std::string_view path, std::string_view separator)
{
    const std::size_t at = FindLast(path, separator);
    if (at == kNowhere)
        return std::nullopt;
    return SplitName{std::string(path.substr(0, at)), std::string(path.substr(at + 1))};
}

std::optional<SplitName> SplitAtLastSingleOrDouble(std::string_view path, std::string_view separator)
{
    auto split = SplitAtLast(path, separator);
    if (split && split->directory.ends_with(separator))
        split->directory.pop_back();
    return split;
}

/// The volume up to and including the first colon, and the directory after it.
PathParts BreakAtColon(std::string_view path)
{
    const std::size_t colon = FindFirst(path, ":");
    if (colon == kNowhere)
        return {.volume = std::string(path)};
    return {.volume = std::string(path.substr(0, colon + 1)), .directory = std::string(path.substr(colon + 1))};
}

PathParts BreakUpPcPath(std::string_view path)
{
    PathParts parts = BreakAtColon(path);
    parts.server = "";
    return parts;
}

PathParts BreakUpNetWarePath(std::string_view path)
{
    const PathParts parts = BreakAtColon(path);
    const auto root = dos::ParsePath(parts.volume.value());
    if (!root)
        return {.directory = parts.directory};
    return {root->server, root->volume + ':', parts.directory};
}

} // namespace

bool IsUncPath(std::string_view path)
{
    return path.starts_with(kUncPrefix);
}

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':';
}

PathKind KindOfPath(std::string_view path)
{
    const std::size_t colon = FindFirst(path, ":");
    const std::size_t slash = FindFirst(path, "/");
    if (IsUncPath(path))
        return PathKind::Unc;
    if (FindFirst(path, "@") != kNowhere || IsDoubled(path, colon))
        return PathKind::Macintosh;
    if (IsDoubled(path, slash) || slash == 0)
        return PathKind::Unix;
    if (HasDrive(path))
        return PathKind::Pc;
    if (colon == kNowhere)
        return PathKind::Other;
    if (slash < colon)
        return PathKind::NetWare;
    return colon + 1 == path.size() && FindFirst(path, "/\\") == kNowhere ? PathKind::Macintosh : PathKind::Other;
}

PathKind IDENTIFYPATH(std::string& path)
{
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::Pc || kind == PathKind::NetWare)
        FIXPATHTOBACKSLASH(path);
    return kind;
}

bool FIXPATHTOBACKSLASH(std::string& path)
{
    const std::size_t colon = FindFirst(path, ":");
    if (colon == kNowhere)
        return false;
    std::string rest = path.substr(colon);
    REPLACEILLEGALCHARACTERS(rest, "/", '\\');
    path.replace(colon, rest.size(), rest);
    return true;
}

std::optional<SplitName> SPLITPCPATH(std::string_view path)
{
    const auto split = SplitAtLast(path, "\\");
    return split ? split : SplitAtLast(path, "/");
}

std::optional<SplitName> SPLITUNIXPATH(std::string_view path)
{
    return SplitAtLastSingleOrDouble(path, "/");
}

std::optional<SplitName> SPLITMACPATH(std::string_view path)
{
    return SplitAtLastSingleOrDouble(path, ":");
}

bool IsSplittable(PathKind kind)
{
    return kind != PathKind::NetWare && kind != PathKind::Other;
}

std::optional<SplitName> SPLITPATH(std::string_view path)
{
    std::string fixed(path);
    switch (IDENTIFYPATH(fixed)) {
    case PathKind::Macintosh: return SPLITMACPATH(fixed);
    case PathKind::Unix: return SPLITUNIXPATH(fixed);
    case PathKind::Pc:
    case PathKind::Unc: return SPLITPCPATH(fixed);
    default: return std::nullopt;
    }
}

PathParts BREAKUPPATH(std::string_view path)
{
    std::string fixed(path);
    switch (IDENTIFYPATH(fixed)) {
    case PathKind::Macintosh: return BREAKUPPATHMAC(fixed);
    case PathKind::Pc: return BreakUpPcPath(fixed);
    case PathKind::Unix: return BREAKUPPATHUNIX(fixed);
    case PathKind::NetWare: return BreakUpNetWarePath(fixed);
    case PathKind::Unc: return BREAKUPPATHMSNET(fixed);
    default: return {};
    }
}

PathParts BREAKUPPATHMAC(std::string_view path)
{
    const std::size_t slash = FindFirst(path, "/");
    if (slash == kNowhere)
        return BreakAtColon(path);
    PathParts parts = BreakAtColon(path.substr(slash + 1));
    parts.server = path.substr(0, slash);
    return parts;
}

PathParts BREAKUPPATHUNIX(std::string_view path)
{
    PathParts parts{.volume = ""};
    const std::size_t slash = FindFirst(path, "/");
    if (IsDoubled(path, slash)) {
        parts.server = path.substr(0, slash);
        parts.directory = path.substr(slash + 1);
    } else if (slash != kNowhere) {
        parts.directory = path.substr(slash);
    }
    return parts;
}

PathParts BREAKUPPATHMSNET(std::string_view path)
{
    const std::size_t serverEnd = FindFirst(path, "\\", kUncPrefix.size());
    PathParts parts{.server = std::string(path.substr(0, serverEnd))};
    if (serverEnd == kNowhere)
        return parts;
    path.remove_prefix(serverEnd + 1);
    const std::size_t volumeEnd = FindFirst(path, "\\");
    parts.volume = path.substr(0, volumeEnd);
    if (volumeEnd != kNowhere)
        parts.directory = path.substr(volumeEnd);
    return parts;
}

} // namespace twnet
