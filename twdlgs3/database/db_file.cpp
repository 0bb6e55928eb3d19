/*
 * Joins a directory and a file name and opens the result with RECOPEN, in the selected database's
 * directory unless the caller names another.
 */
#include "twdlgs3/database/db_file.h"

#include "standins/twdb/twdb.h"

namespace twdlgs3 {
namespace {

std::string PathIn(std::string directory, std::string_view fileName)
{
    if (!directory.empty() && !directory.ends_with('\\'))
        directory += '\\';
    return directory.append(fileName);
}

} // namespace

recapi::Handle OpenDbFile(std::optional<std::string_view> directory, std::string_view fileName, OpenMode mode)
{
    const std::string in = directory ? std::string(*directory) : twdb::TWGETDBDIRECTORY();
    // An empty directory would leave a bare file name, relative to wherever the program runs, so
    // nothing is opened.
    return in.empty() ? nullptr : RECOPEN(PathIn(in, fileName), mode);
}

std::string DbFilePath(std::string_view fileName)
{
    return PathIn(twdb::TWGETDBDIRECTORY(), fileName);
}

} // namespace twdlgs3
