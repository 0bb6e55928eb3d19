// mksite DIRECTORY: makes the demo site in a directory that is empty or does not exist yet.

#include "platform/base/locations.h"
#include "standins/demo/demo.h"
#include "standins/site/builder.h"

#include <QCoreApplication>

#include <iostream>

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

/// Leaves the directory empty when it fails, so that it can be tried again.
void Build(const fs::path& directory)
{
    if (exists(directory) && !(is_directory(directory) && is_empty(directory)))
        throw std::runtime_error("it is not an empty directory");
    create_directories(directory);
    qputenv("TARNWELL_SITE", directory.c_str());
    try {
        site::CreateNetwork(nw::console::kFullPasswordRounds);
        demo::BuildSite();
    } catch (const std::exception&) {
        for (const fs::directory_entry& entry : fs::directory_iterator(directory))
            remove_all(entry.path());
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const fs::path usualSite = base::SiteDirectory();
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "usage: mksite DIRECTORY\nMakes the demo site in an empty or new directory.\n"
                  << "The programs look for their site in " << usualSite.string() << ".\n";
        return kUsageError;
    }

    const fs::path directory = fs::absolute(argv[1]);
    try {
        Build(directory);
    } catch (const std::exception& error) {
        std::cerr << "mksite: cannot make a site in " << directory.string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Made the demo site in " << directory.string() << ".\n";
    if (std::error_code error; !equivalent(directory, usualSite, error))
        std::cout << "To use it: export TARNWELL_SITE=" << directory << '\n';
    return EXIT_SUCCESS;
}
