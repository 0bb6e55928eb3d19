#pragma once

#include "platform/netware/directory.h"
#include "standins/snapin_host/registry.h"

#include <QTreeWidget>

namespace nwadmin {

/// The whole tree, with the snap-in's pictures and names for its classes.
class DirectoryTree : public QTreeWidget {
public:
    explicit DirectoryTree(nwa::Registry& registry);

    /// Reads the directory anew, and selects that object, or else [Root].
    nw::Code Reload(const std::string& selection);
    void Select(std::string_view fullName);
    /// [Root] while there is no selection.
    nw::ds::Entry Selected() const;

private:
    QTreeWidgetItem* Add(QTreeWidgetItem* parent, const nw::ds::Entry& entry);
    nw::Code AddChildren(const nw::ds::Context& directory, QTreeWidgetItem* parent);
    void Dress(const nw::ds::Context& directory, QTreeWidgetItem* item);

    nwa::Registry& registry_;
    std::map<QTreeWidgetItem*, nw::ds::Entry> entries_;
};

} // namespace nwadmin
