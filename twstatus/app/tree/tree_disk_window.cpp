/*
 * Builds, fills and reloads the tree window and passes messages between the tree, the loader and
 * the owner. CreateTreeDisk makes the window, fills it with category roots or as a flat list, and
 * then restores an organisation or goes to the start path. Opening an item first rebuilds the
 * selection record from it, and TreeLoader then lists its children. Loading, path selection and
 * the owner's queries share that record, so it must be brought up to date before it is read.
 */
#include "twstatus/app/tree/tree_disk_window.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "standins/twaide/twaide.h"
#include "twstatus/app/support/settings.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

CTreeDiskWnd::CTreeDiskWnd(std::string server, std::uint16_t options, std::string startPath)
    : server_(std::move(server)),
      options_(options),
      selection_{.currentPath = std::move(startPath)},
      hasTestLibrary_(twaide::QAPOPEN())
{
    if (const auto& font = Settings().LargeJobFont())
        setFont(*font);
    HandleHooks();
    if (hasTestLibrary_)
        RegisterTestMethods();
}

CTreeDiskWnd::~CTreeDiskWnd()
{
    if (hasTestLibrary_)
        twaide::QAPCLOSE(this);
    // The items go here rather than in the base class, because freeing them runs the
    // WM_TREEFREEITEM handler, which uses selection_.
    DeleteAllTreeItems();
}

void CTreeDiskWnd::HandleHooks()
{
    ui::Handle<WM_TREEEXPAND>(this, [this](const auto& hook) { return ExpandTreeItem(hook.line, hook.item); });
    ui::Handle<WM_TREECOMPARE>(this, [](const auto& hook) { return CompareNodes(*hook.item, *hook.sibling); });
    // The owner is asked first; if it refuses, nothing is announced and the change is turned down.
    ui::Handle<WM_TREESELCHANGING>(this, [this](const auto& hook) {
        if (!ui::Send(Owner(), WM_TREECHECKING{.line = hook.line, .item = hook.item}))
            return false;
        ui::Send(Owner(), WM_TREECHECKED{.item = hook.item});
        return true;
    });
    ui::Handle<WM_TREESELCHANGED>(this,
                                  [this](const auto& hook) { ui::Send(Owner(), WM_TREECHECKED{.item = hook.item}); });
    ui::Handle<WM_TREEFREEITEM>(this, [this](const auto& hook) {
        // The selection record may refer to this item, so it must let go before the item is freed.
        selection_.Forget(hook.item);
        return ui::Send(Owner(), WM_TREEKEEPDATA{.item = hook.item});
    });
}

void CTreeDiskWnd::RegisterTestMethods()
{
    const auto offer = [this](std::string_view name, twaide::Method method) {
        twaide::QAPREGISTER(this, "TreeDiskList", name, std::move(method));
    };
    offer("QAPGetSelText", [this](int) {
        const CTreeItem* item = GetTreeItem(CurrentRow());
        return QStringList(item ? item->m_csText : QString());
    });
    offer("QAPGetText", [this](int) {
        QStringList texts;
        for (int line = 0; line < GetLineCount(); ++line)
            texts << GetTreeItem(line)->m_csText;
        return texts;
    });
    offer("QAPGetItemText", [this](int number) {
        const CTreeItem* item = number > 0 ? GetTreeItem(number - 1) : nullptr;
        return QStringList(item ? item->m_csText : "ERROR: Index to ListBox is out of range.");
    });
    offer("QAPTest", [](int argument) { return QStringList(base::FormatText("QAP %d ", argument)); });
}

bool CTreeDiskWnd::CreateTreeDisk(std::uint32_t style, const QRect& rect, QWidget* owner, std::uint16_t categories,
                                  ui::Id controlId, const Organization* restore)
{
    categories_ = categories;
    if (!CreateTreeWnd(style | kTreeOwnerCompare, rect, owner, controlId))
        return false;
    if (!HasStyle(kTreeCheckBoxes))
        NewCollectorRecord();

    // In a flat list the restored items come first, so that their unchecked twins are the ones refused.
    const bool restoresFlatList = restore && HasCategory(kCategoryFlatList);
    if (!restoresFlatList)
        FillTopLevel();
    if (restore)
        RestoreOrganization(*restore);
    else if (!selection_.currentPath.empty())
        GoToCollectedPath();
    if (restoresFlatList) {
        // Unlike FillTopLevel, this leaves selectNewChildren_ off, so what the restored
        // organisation lacks comes up unchecked.
        FillFlatList(categories_);
        ShowAllItems();
    }

    SetCurrentRow(selectedLine_);
    UpdateSelectionRecord();
    // Taken only now, because UpdateSelectionRecord rebuilds the record from the selected item.
    if (restore)
        savedPath_ = selection_.currentPath;
    return true;
}

void CTreeDiskWnd::FillTopLevel()
{
    if (HasCategory(kCategoryFlatList)) {
        const QScopedValueRollback checked(selectNewChildren_, true);
        FillFlatList(categories_);
    } else {
        AddCategoryRoots(categories_);
    }
    ShowAllItems();
}

void CTreeDiskWnd::ReloadTree()
{
    DeleteAllTreeItems();
    FillTopLevel();
    SetCurrentRow(0);
    UpdateSelectionRecord();
}

void CTreeDiskWnd::SetPathAndReload(std::string path)
{
    // The record is not updated between here and GoToCollectedPath, since describing a row would
    // replace the path just set.
    SetCurrentPath(std::move(path));
    DeleteAllTreeItems();
    AddCategoryRoots(categories_);
    ShowAllItems();
    GoToCollectedPath();
}

TreeNodeKind CTreeDiskWnd::GetLocalMachineKind() const
{
    return HasOption(kOptionLocalRoot) ? TreeNodeKind::LocalRoot : TreeNodeKind::LocalMachine;
}

void CTreeDiskWnd::UpdateSelectionRecord()
{
    selectedLine_ = CurrentRow();
    if (CTreeItem* item = GetTreeItem(selectedLine_))
        Describe(*item);
}

TreeNodeKind CTreeDiskWnd::GetSelectedTarget(std::string& name)
{
    UpdateSelectionRecord();
    // With no row selected, the name is left as it was.
    return selectedLine_ == kNoLine ? TreeNodeKind::None : selection_.GetTarget(name);
}

std::int32_t CTreeDiskWnd::ExpandTreeItem(int line, CTreeItem* item)
{
    // An item that is not on the given line is refused. A depth limit of 0 stops even the top
    // level, as 0 >= 0, and with no limit set every level may open.
    if (!item || item != GetTreeItem(line) || IsBeyondDepthLimit(item->m_nLevel))
        return 0;
    const ui::WaitCursor wait;
    Describe(*item);
    // An item that is unchecked or only partly checked is not loaded; it answers with the children
    // it already has.
    if (HasOption(kOptionCheckedOnly) && item->m_nSelState != outline::Check::On)
        return item->m_nChildren;
    return TreeLoader(*this, item).Expand();
}

void CTreeDiskWnd::ExpandSelected()
{
    const int line = std::max(CurrentRow(), 0);
    if (CTreeItem* item = GetTreeItem(line); item && !item->IsExpanded())
        ExpandBranch(line, item);
}

void CTreeDiskWnd::CollapseSelected()
{
    const int line = std::max(CurrentRow(), 0);
    if (CTreeItem* item = GetTreeItem(line); item && item->IsExpanded())
        CollapseBranch(line, item);
}

void CTreeDiskWnd::NewCollectorRecord()
{
    organization_.clear();
    collector_ = TreeNodeRecord{.disks = {TWDDISK{.paths = {PathEntry{}}}}};
}

} // namespace twstatus
