#include "platform/dos/profile.h"

#include "platform/dos/paths.h"

namespace dos {

base::IniFile Profile(std::string_view path)
{
    std::string full(path);
    if (!path.empty() && path.find_first_of("\\/:") == path.npos)
        full = std::string(kWindowsDirectory) + '\\' + full;
    if (const auto file = Resolve(full, Access::Write))
        return base::IniFile(*file);
    return base::IniFile(Resolve(full, Access::Read).ValueOr({}), base::FileAccess::ReadOnly);
}

} // namespace dos
