#pragma once

// The right pane of the job status window: the servers whose jobs can be listed.

#include "twstatus/app/tree/tree_disk_window.h"
#include "twstatus/controls/sheet/prop_sheet.h"

#include <set>

namespace twstatus {

// The server page tells the job status window that a server is being checked, or unchecked.
struct WM_JSLOADSERVER : ui::Message<0x400 + 211> {
    std::string server;
};
struct WM_JSDROPSERVER : ui::Message<0x400 + 12> {
    std::string server;
};

/// The servers that the workstation is logged in to, each with a check box.
class CJSServerPage final : public ui::PropertyPage {
public:
    static constexpr int kTemplate = 5006;
    static constexpr int kTree = 5052;

    CJSServerPage(QObject* jobWindow, std::string host);

    /// Null until the page is first shown.
    CTreeDiskWnd* Tree() const { return tree_; }
    /// Lists the servers anew, all checked. The job status window is not told.
    void RefreshServerPage();

private:
    void OnInitDialog() override;
    void CollectCheckedServers();
    void OnChecking(const CTreeItem& item);

    QObject* jobWindow_;
    std::string host_;
    CTreeDiskWnd* tree_ = nullptr;
    std::set<std::string> checked_;
};

/// Holds the server page in a child sheet that fills it. When the sheet cannot be created it says so, and stays empty.
class CServerPropWnd final : public QWidget {
public:
    CServerPropWnd(QObject* jobWindow, std::string host);

    /// Null in an empty window.
    CTreeDiskWnd* Tree() const { return page_ ? page_->Tree() : nullptr; }
    void FocusPage();

private:
    void resizeEvent(QResizeEvent* event) override;

    CModlessChildPropSheet* sheet_ = nullptr;
    CJSServerPage* page_ = nullptr;
};

} // namespace twstatus
