// This workstation's drives, and the directories that its file system reaches there and on servers.

#include "standins/twdb/listings.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/util/file_information.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;
using namespace twnet;

void TreeLoader::AddLocalMachine()
{
    auto record = AllocNodeRecord(RecordKind::Workstation, {}, OwnWorkstationName());
    if (const auto known =
            NWISLOCALSTRING(tree_.ServerName()) ? std::nullopt : twdb::TWDBGETWORKSTATION(record->second)) {
        record->first = known->firstName;
        record->third = known->secondName;
    }
    Add(tree_.GetLocalMachineKind(), TreePicture::TreeWorkstation, tree_.LocalMachineText(), std::move(record));
}

int TreeLoader::ListLocalDrives()
{
    const int count = AddAll(Drive, TreePicture::TreeDrive, TWLOCALDRIVELIST());
    if (!tree_.HasCategory(kCategoryNetworkDrives))
        return count;
    const bool all = NWGETTWINIVALUE(kSettings, "RemoteDrives", 0) != 0;
    return count + AddAll(Drive, TreePicture::TreeNetworkDrive, all ? TWALLDRIVELIST() : TWNETWORKDRIVELIST());
}

int TreeLoader::ListAllDrives()
{
    return AddAll(Drive, TreePicture::TreeDrive, TWALLDRIVELIST());
}

int TreeLoader::ListDirectory()
{
    if (tree_.listing_)
        return 0;
    const QScopedValueRollback listing(tree_.listing_, true);

    const std::string& path = at_.currentPath;
    const int limit = NWGETTWINIVALUE(kSettings, "Limit", kDefaultLimit);
    const bool showsMigration = NWGETTWINIVALUE(kSettings, "HSM", 1) != 0 && path.find('/') != path.npos &&
                                NWGETSERVERCONNID(at_.currentServer) != 0;
    int count = 0;
    if (KindOf(*parent_) == Volume && at_.text.starts_with("SYS") && Has(kOptionBindery) &&
        !NWISSERVER40(at_.currentServer))
        count += Add(Bindery, TreePicture::TreeSystemFile, kBinderyText);

    const std::string pattern = path + (path.ends_with('\\') ? "*.*" : "\\*.*");
    const auto entries = dos::FindFiles(pattern, dos::kHidden | dos::kSystem | dos::kDirectory);
    if (!entries)
        return count;
    for (const dos::FileInfo& entry : *entries) {
        const bool isBinderyFile = (entry.attributes & dos::kSystem) && NWSYSTEMFILE(entry.name);
        if (entry.IsDirectory() ? entry.name.starts_with('.') : !Has(kOptionFiles) || isBinderyFile)
            continue;
        if (tree_.ItemList().GetCount() >= limit) {
            ui::Send(tree_.Owner(), WM_TREELIMIT{});
            break;
        }
        const bool migrated = showsMigration && (entry.attributes & dos::kMigrated);
        const bool added =
            entry.IsDirectory()
                ? Add(Directory, TreePicture::TreeDirectory, entry.name)
                : Add(File, migrated ? TreePicture::TreeMigratedFile : PictureOfFile(entry.name), entry.name);
        if (!added)
            break;
        ++count;
    }
    return count;
}

} // namespace twstatus
