#include "twdlgs3/database/db_file.h"

#include "standins/twdb/twdb.h"

namespace twdlgs3 {

recapi::Handle OpenDbFile(std::optional<std::string_view> directory, std::string_view fileName, OpenMode mode)
{
    std::string path = directory ? std::string(*directory) : twdb::TWGETDBDIRECTORY();
    if (path.empty())
        return nullptr;
    if (!path.ends_with('\\'))
        path += '\\';
    return RECOPEN(path.append(fileName), mode);
}

} // namespace twdlgs3
