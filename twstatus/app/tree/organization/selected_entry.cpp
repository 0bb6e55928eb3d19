// One path as an entry, for a window without check boxes.

#include "standins/twcore/server_access.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/util/path_forms.h"
#include "twsnapin/util/path_levels.h"
#include "twstatus/app/tree/organization/entries.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

using enum TreeNodeKind;
using twnet::PathKind;

const TreeNodeRecord* CTreeDiskWnd::MakeSelectedEntry()
{
    TreeSelection& at = selection_;
    if (!at.contextItem)
        return nullptr;
    TreeNodeRecord entry = EntryOf(*at.contextItem, server_);
    if (entry.third.empty())
        entry.third = twnet::NWGETTWDATABASEDIRECTORYBYSERVER(entry.kind == RecordKind::Server ? entry.first : server_);
    at.currentServer = entry.first;
    at.currentName = entry.second;
    at.databaseDirectory = entry.third;

    if (entry.kind == RecordKind::DSTree) {
        if (twcore::TWGETOBJECTKIND(entry.first) == twcore::TreeAccess::Bindery)
            entry.subtype = kSubtypeBindery;
        at.relativePath = at.currentPath.substr(at.currentPath.find(':') + 1);
    } else {
        const twnet::PathParts parts = twnet::BREAKUPPATH(at.currentPath);
        const bool fromRoot = twnet::KindOfPath(at.currentPath) == PathKind::Unix;
        at.objectName = fromRoot ? std::string(kRootDisk) : parts.volume.value_or("");
        at.relativePath = parts.directory.value_or("");
    }
    entry.disks = {{.pszDiskName = at.objectName, .paths = {{.path = at.relativePath}}}};

    if (organization_.empty())
        organization_.emplace_back();
    return &(organization_.front() = std::move(entry));
}

CTreeDiskWnd::PathLevel CTreeDiskWnd::SetPathFromText(std::string path)
{
    const PathKind form = twnet::IDENTIFYPATH(path);
    if (form == PathKind::Other)
        return PathLevel::NoPath;
    const auto parent = twnet::REMOVELASTLEVEL(path);
    const bool below = parent && parent->directory != path;

    TreeSelection& at = selection_;
    const TreeNodeKind context = at.contextItem ? at.contextKind : None;
    at.currentPath = path;
    if (context == Server || form == PathKind::NetWare) {
        const twnet::ObjectPath parts = twnet::TWSPLITOBJECTPATH(path);
        at.currentServer = parts.server;
        at.objectName = parts.volume + ':';
        at.relativePath = parts.directory;
        if (below) {
            at.databaseDirectory = twnet::NWGETTWDATABASEDIRECTORYBYSERVER(parts.server);
            at.currentName.clear();
        }
    } else if (context == GetLocalMachineKind() || context == NetworkWorkstation || form == PathKind::Pc) {
        at.objectName = {path.front(), ':'};
        at.relativePath = path.substr(std::min(at.objectName.size(), path.size()));
        if (below) {
            at.currentServer.clear();
            at.databaseDirectory.clear();
        }
    } else if (context == NamedWorkstation || form == PathKind::Macintosh) {
        const std::size_t colon = path.find(':');
        at.objectName = colon == path.npos ? path : path.substr(0, colon + 1);
        if (colon != path.npos)
            at.relativePath = path.substr(colon + 1);
    } else if (context == AgentWorkstation || form == PathKind::Unix) {
        at.objectName = kRootDisk;
        at.relativePath = path.substr(path.find('/') + 1);
    }
    return below ? PathLevel::Below : PathLevel::Top;
}

} // namespace twstatus
