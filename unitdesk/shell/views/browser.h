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

private:
    CTSDoc& document_;
    CDeviceList* list_ = nullptr;
    CRecentFilterList recent_;
    bool alternativeNames_ = false;
};

} // namespace unitdesk
