#include "standins/twdb/twdb.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/network/product/product_directories.h"

namespace twdb {
namespace {

std::string selectedDirectory;

} // namespace

int TWSETDBSERVER(std::string_view server)
{
    const auto home = twnet::TWGETHOMEDIRECTORY2(server);
    selectedDirectory = home ? twnet::DatabaseDirectory(home) + '\\' : "";
    return home ? 0 : 1;
}

void TWOPENSERVERDB(std::string_view directory)
{
    if (!directory.empty() && directory.find_first_of(":/\\") == std::string_view::npos) {
        TWSETDBSERVER(directory);
        return;
    }
    selectedDirectory = directory;
    if (!directory.empty() && !directory.ends_with('\\'))
        selectedDirectory += '\\';
}

std::string TWGETDBDIRECTORY()
{
    return selectedDirectory;
}

} // namespace twdb
