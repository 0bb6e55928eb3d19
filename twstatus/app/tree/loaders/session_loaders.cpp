// The drives and directories of another workstation, read through a session to it.

#include "standins/twdb/listings.h"
#include "twsnapin/util/string_helpers.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;
using twcore::FindMode;

namespace {

std::string AddressOfMember(const TreeNodeRecord& record)
{
    const std::string_view fullName = record.second;
    const std::size_t at = fullName.find('@');
    const auto group = at == fullName.npos ? std::nullopt : std::optional(fullName.substr(at + 1));
    return twnet::TWFSTRUPR(twdb::TWDBGETWORKSTATIONADDRESS(group, record.first));
}

} // namespace

int TreeLoader::ListThroughSession(FindMode mode)
{
    if (Has(kOptionNoSessions) || tree_.listing_)
        return 0;
    const QScopedValueRollback listing(tree_.listing_, true);

    CTreeItem& workstation = *at_.contextItem;
    const bool named = KindOf(workstation) == NamedWorkstation;
    const bool drives = mode == FindMode::Drives;
    if (!RecordOf(workstation)) {
        workstation.m_pvData2 = AllocNodeRecord(named ? RecordKind::NamedWorkstation : RecordKind::Workstation);
        at_.GetTarget(RecordOf(workstation)->second);
    }
    const TreeNodeRecord& record = *RecordOf(workstation);

    twcore::RemoteSession session;
    const auto close = qScopeGuard([&] { TWCLOSEREMOTESESSION(session); });
    if (const int error =
            TWOPENREMOTESESSION(named ? AddressOfMember(record) : record.second, record.fourth, session)) {
        if (named && drives)
            ui::Send(tree_.Owner(), WM_TREEDRIVESERROR{.error = error});
        else
            ui::Send(tree_.Owner(), WM_TREESESSIONERROR{.error = error});
        return 0;
    }

    int count = 0;
    twcore::RemoteFindRecord found;
    for (bool more = TWFINDFIRSTREMOTE(session, mode, drives ? "" : at_.currentPath, found); more;
         more = TWFINDNEXTREMOTE(found)) {
        const auto& [attributes, name] = found.entry;
        if (drives)
            Add(Drive, TreePicture::TreeDrive, named ? name : name.substr(0, kDriveLength));
        else if (attributes & twcore::RemoteEntry::kDirectory)
            Add(Directory, TreePicture::TreeDirectory, name);
        else if (Has(kOptionFiles))
            Add(File, PictureOfFile(name), name);
        ++count;
    }
    return count;
}

} // namespace twstatus
