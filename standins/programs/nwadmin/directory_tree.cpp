/*
 * Fills a tree widget from the directory, depth first, and keeps a map from each tree item to the
 * entry it shows. Reload empties both, adds the root and has AddChildren walk the containers below
 * it. Add creates an item with a built-in icon, and Dress then changes its picture and class name
 * where the registry knows the class. Select and Selected work through the map, so items and map
 * entries must be added and dropped together.
 */
#include "standins/programs/nwadmin/directory_tree.h"

#include "standins/programs/nwadmin/directory.h"
#include "standins/programs/nwadmin/texts.h"

#include <QHeaderView>

namespace nwadmin {
namespace {

namespace ds = nw::ds;

enum Column { kName, kClass };

ds::Entry Root()
{
    return {.name = std::string(ds::kRoot), .isContainer = true};
}

Icon BuiltInIcon(const ds::Entry& entry)
{
    // Containers are settled before the class is looked at, so the class tests below see leaf
    // objects only.
    if (entry.isContainer)
        return entry.name == ds::kRoot ? Icon::Root : Icon::Container;
    if (entry.baseClass == kFileServerClass)
        return Icon::Server;
    if (entry.baseClass == "Volume")
        return Icon::Volume;
    return entry.baseClass == "User" ? Icon::User : Icon::Object;
}

bool MayWrite(const ds::Context& directory, std::string_view object)
{
    // A failed query counts as no rights, so the object then gets the read-only picture.
    const auto rights = directory.GetEffectiveRights(directory.WhoAmI().ValueOr(""), object, ds::kAllAttributesRights);
    return (rights.ValueOr(0) & ds::kAttributeWrite) != 0;
}

} // namespace

DirectoryTree::DirectoryTree(nwa::Registry& registry) : registry_(registry)
{
    setHeaderLabels({"Object", "Class"});
    header()->setSectionResizeMode(QHeaderView::Stretch);
}

nw::Code DirectoryTree::Reload(const std::string& selection)
{
    clear();
    entries_.clear();
    // The root is added before the directory is opened, so that a failed open still leaves an item
    // to select.
    QTreeWidgetItem* root = Add(invisibleRootItem(), Root());
    const auto directory = OpenDirectory();
    const nw::Code code = directory ? AddChildren(*directory, root) : directory.Error();
    expandAll();
    // Select changes nothing when it finds no match, for example for an object deleted since, and
    // then this selection stays.
    setCurrentItem(root);
    Select(selection);
    return code;
}

void DirectoryTree::Select(std::string_view fullName)
{
    for (const auto& [item, entry] : entries_) {
        if (base::EqualsIgnoringCase(entry.name, fullName))
            setCurrentItem(item);
    }
}

ds::Entry DirectoryTree::Selected() const
{
    // Without a current item the key is null, which is not in the map.
    const auto found = entries_.find(currentItem());
    return found == entries_.end() ? Root() : found->second;
}

QTreeWidgetItem* DirectoryTree::Add(QTreeWidgetItem* parent, const ds::Entry& entry)
{
    // The parent owns the item, and clear() deletes it; the map's pointers are mere keys.
    auto* item = new QTreeWidgetItem(parent, {base::ToQString(OwnName(entry.name)), base::ToQString(entry.baseClass)});
    item->setIcon(kName, IconOf(BuiltInIcon(entry)));
    entries_[item] = entry;
    return item;
}

nw::Code DirectoryTree::AddChildren(const ds::Context& directory, QTreeWidgetItem* parent)
{
    // The parent must be in the map already, or at() throws. A failed listing gives no children
    // here, and its error is returned at the end.
    const auto children = directory.List(entries_.at(parent).name);
    for (const ds::Entry& entry : children.ValueOr({})) {
        QTreeWidgetItem* item = Add(parent, entry);
        Dress(directory, item);
        // The first failure below ends the whole walk. Its code passes up through every level to
        // Reload, and the items added so far stay.
        if (const nw::Code code = entry.isContainer ? AddChildren(directory, item) : nw::kOk; code.Failed())
            return code;
    }
    return children.Error();
}

void DirectoryTree::Dress(const ds::Context& directory, QTreeWidgetItem* item)
{
    const ds::Entry& entry = entries_.at(item);
    if (const nwa::RegisteredClass* registered = registry_.Find(entry.baseClass)) {
        const nwa::ClassData& data = registered->data;
        item->setIcon(kName, MayWrite(directory, entry.name) ? data.picture : data.readOnlyPicture);
        item->setText(kClass, base::ToQString(data.translatedName));
    }
}

} // namespace nwadmin
