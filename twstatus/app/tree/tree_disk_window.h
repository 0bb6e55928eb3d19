#pragma once

#include "twstatus/app/tree/node_record.h"
#include "twstatus/app/tree/tree_messages.h"
#include "twstatus/app/tree/tree_options.h"
#include "twstatus/app/tree/tree_selection.h"
#include "twstatus/controls/tree/tree_window.h"

namespace twstatus {

/// The network tree: servers, directory trees, workstations and agents, down to their directories and files, each
/// level loaded when it is opened. The servers that the workstation is logged in to, each with a check box, are
///
///     auto* tree = new CTreeDiskWnd(host, kOptionLoggedInOnly);
///     tree->SetDepthLimit(0);
///     tree->CreateTreeDisk(kTreeCheckBoxes, rect, owner, kCategoryFlatList | kCategoryFileServers, id);
class CTreeDiskWnd : public CTreeWnd {
public:
    struct Found {
        CTreeItem* item = nullptr;
        /// Also `kNoLine` for an item that is hidden.
        int line = kNoLine;
    };

    CTreeDiskWnd(std::string server, std::uint16_t options, std::string startPath = {});
    ~CTreeDiskWnd() override;

    /// Items at this level and deeper do not expand. Set it before the window is created.
    void SetDepthLimit(int level) { depthLimit_ = level; }
    /// Fills the top level, then restores an organisation or else goes to the start path. A flat list comes up checked
    /// unless it is restored.
    bool CreateTreeDisk(std::uint32_t style, const QRect& rect, QWidget* owner, std::uint16_t categories,
                        ui::Id controlId, const Organization* restore = nullptr);
    void ReloadTree();
    void SetPathAndReload(std::string path);

    const std::string& ServerName() const { return server_; }
    bool HasOption(TreeOption option) const { return (options_ & option) != 0; }
    bool HasCategory(TreeCategory category) const { return (categories_ & category) != 0; }
    TreeNodeKind GetLocalMachineKind() const;
    std::string LocalMachineText() const;

    // The top level.
    void SetCategories(std::uint16_t categories);
    void AddCategoryRoots(std::uint16_t categories);
    void RemoveCategoryRoots(std::uint16_t categories);
    /// The first of these categories that the window has and that is checked, wholly or partly.
    TreeNodeKind FindCategoryRoot(std::uint16_t categories) const;
    bool AddLocalMachineRoot(std::uint16_t categories);
    void FillFlatList(std::uint16_t categories);

    // The selection record.
    TreeSelection& Selection() { return selection_; }
    void UpdateSelectionRecord();
    /// See `TreeSelection::GetTarget`.
    TreeNodeKind GetSelectedTarget(std::string& name);
    void SetCurrentPath(std::string path) { selection_.currentPath = std::move(path); }
    /// The current path as it was after the window was restored.
    const std::string& SavedPath() const { return savedPath_; }

    // Items.
    /// Loads the item's children without showing them. 0 when it has none or may not be opened.
    std::int32_t ExpandTreeItem(int line, CTreeItem* item);
    void ExpandSelected();
    void CollapseSelected();
    /// As `InsertTreeItem`, with the expand box and the check state that the window's settings ask for.
    int AddNodeChild(int level, int parentLine, TreeFields fields);
    /// Adds a child to the item last resolved and shows it among its siblings. Null when an address is malformed.
    CTreeItem* AddItemByKind(TreeNodeKind kind, std::string_view name);
    void DeleteResolvedItem();
    /// Not at the top level, and not to a malformed address.
    void RenameResolvedItem(std::string_view name);

    /// The first in the whole tree; see `IsItemNamed`.
    Found FindItemByText(std::string_view text, TreeNodeKind kind) const;
    /// The line of the first whose whole text it is.
    int FindItemIndexByText(std::string_view text, TreeNodeKind kind) const;
    bool RemoveItemByText(std::string_view text, TreeNodeKind kind);
    /// The first child of the item's parent that is checked, wholly or partly.
    CTreeItem* NextCheckedItem(const CTreeItem& item) const;

    // Opening the tree along a path.
    /// Selects the last item that the names lead to, and gives its path. Names beyond the kinds are directories.
    std::optional<std::string> SelectTreePath(const twnet::StringList& names, const std::vector<TreeNodeKind>& kinds);
    /// These take the path and the names from the selection record.
    void SelectServerPath();
    void SelectAgentHostPath();
    void SelectLocalPath();
    void SelectAddressPath();
    void SelectAgentPath();
    void SelectNamedWorkstationPath();
    /// The one of them that fits the collector's kind; without a collector the path is a server's.
    void GoToCollectedPath();

    /// The entry that a window without check boxes is about; null in one with them.
    TreeNodeRecord* Collector() { return collector_ ? &*collector_ : nullptr; }
    /// Frees the organisation too.
    void NewCollectorRecord();

    // The organisation: the checked items as the sources of a job.
    /// Gives the number of entries. Call `FillCheckedCategories` first, or a category of servers or trees that was
    /// checked but never opened gives none.
    int BuildOrganization();
    const Organization& GetOrganization() const { return organization_; }
    /// False when there was none.
    bool FreeOrganization() { return !std::exchange(organization_, {}).empty(); }
    /// Checks what the entries name, adding the items that are missing. Nothing is read from the network. An entry of a
    /// category that the window lacks is passed over.
    void RestoreOrganization(const Organization& organization);
    /// Loads the servers and the directory trees, where their category is checked whole. Gives the number added.
    int FillCheckedCategories();

    /// Makes the organisation's first entry name the current path. Null when that lies on no source.
    const TreeNodeRecord* MakeSelectedEntry();
    enum class PathLevel { Top = 0, Below = 1, NoPath = 2 };
    /// Makes the path current and puts its parts into the selection record.
    PathLevel SetPathFromText(std::string path);

    // The data of the first item of that kind and text. With a length, only that many characters count.
    bool SetItemDataByText(TreeNodeKind kind, std::string_view text, outline::ItemData data);
    bool SetItemData2ByText(TreeNodeKind kind, std::string_view text, std::size_t length, outline::ItemData data);
    outline::ItemData GetItemDataByText(TreeNodeKind kind, std::string_view text, std::size_t length = 0) const;
    outline::ItemData GetItemData2ByText(TreeNodeKind kind, std::string_view text, std::size_t length = 0) const;
    /// The disk entry, with its passwords, that the volume starts from when it is assembled.
    bool SetVolumeData(std::string_view server, std::string_view volume, TWDDISK disk);

private:
    friend class TreeLoader;
    friend class OrganizationRestorer;

    void HandleHooks();
    void RegisterTestMethods();
    void ShowAllItems() { ExpandBranch(0, nullptr); }
    void ShowChildren(CTreeItem& item);
    void FillTopLevel();
    bool IsBeyondDepthLimit(int level) const { return depthLimit_ && level >= *depthLimit_; }
    /// Takes the expand box from an item that cannot be opened at that level.
    TreeFields AtLevel(int level, TreeFields fields) const;
    /// The new child, or the equal one that was there. Null stands for the top level.
    CTreeItem& PlaceChild(CTreeItem* parent, TreeFields fields);
    void Describe(CTreeItem& item) { selection_.Rebuild(item, server_, HasStyle(kTreeCheckBoxes)); }
    CTreeItem* FindFirst(const std::function<bool(const CTreeItem&)>& matches) const;
    CTreeItem* FindByText(TreeNodeKind kind, std::string_view text, std::size_t length) const;
    /// Adds a child that no loader has listed, and that stays when its parent closes.
    CTreeItem* AddNamedChild(CTreeItem& parent, TreeNodeKind kind, std::string_view name);
    /// Opens the parent and gives its child of that name; null when the path ends here.
    CTreeItem* Descend(CTreeItem& parent, std::string_view name, TreeNodeKind kind);
    void SelectWithoutLoading(const twnet::StringList& names, const std::vector<TreeNodeKind>& kinds);

    std::string server_;
    std::uint16_t options_;
    std::uint16_t categories_ = 0;
    std::optional<int> depthLimit_;

    TreeSelection selection_;
    int selectedLine_ = 0;
    std::string savedPath_;
    bool selectNewChildren_ = false;
    /// A listing waits for the network or the owner, and no other may start.
    bool listing_ = false;

    std::optional<TreeNodeRecord> collector_;
    Organization organization_;
    bool hasTestLibrary_;
};

} // namespace twstatus
