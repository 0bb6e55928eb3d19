#pragma once

#include "unitdesk/devices/document.h"
#include "unitdesk/shell/views/recent_filters.h"

namespace unitdesk {

class CDeviceList;
class COutlineItem;

/// The left pane of a server window: the document's adapters, changers, drives and media as a tree, as far as the
/// current filter shows them. It makes the document's selection. The document must outlive it.
class CTSBrowser : public QWidget, public DocumentView {
public:
    static constexpr int kListControl = 100;

    explicit CTSBrowser(CTSDoc& document, QWidget* parent = nullptr);
    /// Stores the recent filters and the choice of names.
    ~CTSBrowser() override;

    CDeviceList& List() const { return *list_; }
    /// Whether the tree lists anything.
    bool HasRows() const;
    CDeviceNode* GetSelectedNode() const;

    /// Whether media are listed by their serial numbers.
    bool AlternativeNames() const { return alternativeNames_; }
    void SetAlternativeNames(bool on);

    /// Always the first of the recent ones.
    const CDeviceFilter& CurrentFilter() const { return *recent_.GetFilterAt(0); }
    bool IsDefaultFilter() const { return CurrentFilter().IsDefaultFilter(); }
    /// Runs the filter dialog, and applies what the operator enters.
    void EditFilter();
    /// Both count from 0, up to `CRecentFilterList::kCapacity`.
    void SelectRecentFilter(int index);
    /// The menu item's text; empty beyond the list.
    QString GetRecentFilterText(int index) const { return recent_.GetFilterMenuText(index); }

    /// Builds the tree anew, with only its top level shown.
    void FillTree();

    void OnUpdate(const DocumentUpdate& update) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Clear();
    void SelectionChanged() { document_.SetSelection(GetSelectedNode()); }
    void EnsureSelection();

    bool ExpandNode(int row, const COutlineItem* item);
    void ShowContextMenu(int row, const COutlineItem* item);
    void CloseStaleMenu();

    COutlineItem* FindNodeItem(const CDeviceNode* node) const;
    /// The item under which the node belongs now, or null for the top level. Empty when that item is not in the tree.
    std::optional<COutlineItem*> FindParentItem(const CDeviceNode& node) const;
    void AddNode(CDeviceNode& node);
    void UpdateNode(CDeviceNode& node);
    void RemoveNode(const CDeviceNode& node);
    void SaveAlternativeNames() const;

    CTSDoc& document_;
    CDeviceList* list_;
    CRecentFilterList recent_;
    bool alternativeNames_;
    /// While the context menu is open, the node that it was made for.
    std::optional<NodeHandle> menuNode_;
};

} // namespace unitdesk
