#include "platform/base/confined_path.h"

#include "platform/base/text.h"

#include <algorithm>

namespace base {
namespace {

namespace fs = std::filesystem;

bool IsSeparator(char byte)
{
    return byte == '\\' || byte == '/';
}

bool IsValidName(std::string_view name)
{
    return name.find_first_of(":*?\"") == name.npos &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

std::size_t LevelLength(std::string_view path)
{
    std::size_t length = 0;
    // The second byte of a double-byte character may look like a backslash, which this machine takes as part of the
    // name. It is never a slash, though: a name that held one would name more than one level on disk, past the check
    // for links.
    while (length < path.size() && !IsSeparator(path[length]))
        length += IsLeadByte(path[length]) && length + 1 < path.size() && path[length + 1] != '/' ? 2 : 1;
    return length;
}

/// The same bytes name the same file with the double-byte switch on or off.
HostPath HostName(std::string_view name)
{
    return FromWindows1252(name).toStdString();
}

HostPath FindIgnoringCase(const HostPath& directory, const std::string& name)
{
    std::error_code error;
    // The two usual spellings spare reading a directory that may be large.
    for (const std::string& spelling : {name, ToLower(name)}) {
        if (HostPath path = directory / HostName(spelling); fs::exists(fs::symlink_status(path, error)))
            return path;
    }
    for (fs::directory_iterator entry(directory, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (DosName(entry->path()) == name)
            return entry->path();
    }
    return directory / HostName(name);
}

bool LeadsBelow(const HostPath& link, const HostPath& root)
{
    std::error_code linkError;
    std::error_code rootError;
    const HostPath target = fs::canonical(link, linkError);
    const HostPath top = fs::canonical(root, rootError);
    return !linkError && !rootError && std::ranges::mismatch(top, target).in1 == top.end();
}

} // namespace

std::optional<PathLevels> FollowPath(PathLevels start, std::string_view path)
{
    if (!path.empty() && IsSeparator(path.front()))
        start.clear();
    while (!path.empty()) {
        const std::string_view name = path.substr(0, LevelLength(path));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            if (start.empty())
                return std::nullopt;
            start.pop_back();
        } else if (!IsValidName(name)) {
            return std::nullopt;
        } else if (!name.empty() && name != ".") {
            start.push_back(ToUpper(name));
        }
    }
    return start;
}

std::string JoinLevels(std::span<const std::string> levels)
{
    std::string path;
    for (const std::string& level : levels)
        path += (path.empty() ? "" : "\\") + level;
    return path;
}

std::optional<HostPath> LocateBelow(const HostPath& root, std::span<const std::string> levels)
{
    HostPath path = root;
    for (const std::string& level : levels) {
        if (!IsOneName(level))
            return std::nullopt;
        path = FindIgnoringCase(path, level);
        if (std::error_code error; fs::is_symlink(path, error) && !LeadsBelow(path, root))
            return std::nullopt;
    }
    return path;
}

bool IsOneName(std::string_view name)
{
    // Read as a path reads it, so that a double-byte character that ends in a backslash is part of the name.
    return !name.empty() && name != "." && name != ".." && LevelLength(name) == name.size() &&
           name.find(':') == name.npos;
}

std::string DosName(const HostPath& file)
{
    return ToUpper(ToWindows1252(QString::fromStdString(file.filename().native())));
}

bool MatchesWildcard(std::string_view pattern, std::string_view text)
{
    std::size_t p = 0;
    std::size_t star = pattern.npos;
    std::size_t starEnd = 0;
    for (std::size_t t = 0; t < text.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starEnd = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || ToUpper(pattern[p]) == ToUpper(text[t]))) {
            ++p;
            ++t;
        } else if (star != pattern.npos) {
            p = star + 1;
            t = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', p) == pattern.npos;
}

} // namespace base
