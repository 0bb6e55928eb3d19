#include "standins/twdb/twdb.h"

namespace twdb {
namespace {

std::string selectedDirectory;

} // namespace

void TWOPENSERVERDB(std::string_view directory)
{
    selectedDirectory = directory;
    if (!directory.empty() && !directory.ends_with('\\'))
        selectedDirectory += '\\';
}

std::string TWGETDBDIRECTORY()
{
    return selectedDirectory;
}

} // namespace twdb
