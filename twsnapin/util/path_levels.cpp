#include "twsnapin/util/path_levels.h"

#include "platform/base/format.h"
#include "twsnapin/util/characters.h"

namespace twnet {
namespace {

/// How much less than half the maximum the head of a squeezed path aims for.
constexpr std::size_t kHeadMargin = 10;

std::size_t LastSeparator(std::string_view path)
{
    for (const std::string_view separator : {"\\", ":", "/"}) {
        if (const std::size_t at = FindLast(path, separator); at != kNowhere)
            return at;
    }
    return kNowhere;
}

std::size_t FirstSeparator(std::string_view path)
{
    for (const std::string_view separator : {"/", ":", "\\"}) {
        if (const std::size_t at = FindFirst(path, separator); at != kNowhere)
            return at;
    }
    return kNowhere;
}

} // namespace

std::optional<LastLevel> REMOVELASTLEVEL(std::string_view path)
{
    const std::size_t at = LastSeparator(path);
    if (at == kNowhere)
        return std::nullopt;
    return LastLevel{std::string(path.substr(0, path[at] == ':' ? at + 1 : at)), std::string(path.substr(at))};
}

std::optional<std::string> GETLASTLEVEL(std::string_view path)
{
    const std::size_t at = LastSeparator(path);
    if (at == kNowhere)
        return std::nullopt;
    return std::string(path.substr(at + 1));
}

std::optional<std::string> GETFIRSTLEVEL(std::string_view path)
{
    const std::size_t at = FirstSeparator(path);
    if (at == kNowhere)
        return std::nullopt;
    const bool withSeparator = path[at] == ':' || (path[at] == '\\' && at == 0);
    return std::string(path.substr(0, withSeparator ? at + 1 : at));
}

std::optional<std::string> REMOVEFIRSTLEVEL(std::string_view path)
{
    const std::size_t at = FirstSeparator(path);
    if (at == kNowhere)
        return std::nullopt;
    const bool withSeparator = path[at] == '\\' && at != 0;
    return std::string(path.substr(withSeparator ? at : at + 1));
}

std::optional<std::string> SQUEEZEPATH(std::string_view path, std::size_t maximum)
{
    if (maximum == 0 || path.size() < maximum)
        return std::nullopt;
    const std::size_t half = maximum / 2;

    std::size_t headEnd = 0;
    std::size_t tailStart = 0;
    while (tailStart + kHeadMargin < half) {
        headEnd = FindFirst(path, "\\", tailStart);
        if (headEnd == kNowhere)
            return std::nullopt;
        tailStart = headEnd + 1;
    }
    while (path.size() - tailStart > half) {
        // A last level that is too long by itself loses its beginning.
        const std::size_t backslash = FindFirst(path, "\\", tailStart);
        tailStart = backslash == kNowhere ? NextCharacter(path, tailStart) : backslash + 1;
    }

    std::string squeezed = base::Format("%s\\...\\%s", path.substr(0, headEnd), path.substr(tailStart));
    if (squeezed.size() >= path.size())
        return std::nullopt;
    return squeezed;
}

} // namespace twnet
