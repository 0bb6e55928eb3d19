#include "platform/dos/profile.h"

#include "platform/dos/paths.h"

namespace dos {

base::IniFile Profile(std::string_view path)
{
    std::string full(path);
    if (!path.empty() && path.find_first_of("\\/:") == path.npos)
        full = std::string(kWindowsDirectory) + '\\' + full;
    // The operator is told of a file that could not be saved by this name.
    const auto parsed = ParsePath(full);
    std::string name = parsed ? parsed->Text() : full;
    if (const auto file = Resolve(full, Access::Write))
        return base::IniFile(*file, base::FileAccess::AsBefore, std::move(name));
    return base::IniFile(Resolve(full, Access::Read).ValueOr({}), base::FileAccess::ReadOnly, std::move(name));
}

} // namespace dos
