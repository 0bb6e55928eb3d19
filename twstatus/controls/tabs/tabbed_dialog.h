#pragma once

#include "platform/ui/dialog.h"
#include "twstatus/controls/tabs/tab_window.h"

namespace twstatus {

/// A dialog that lays tabs over a placeholder control of its layout. The tabs are described before it runs.
/// When it ends, the pages go on as hidden children of its parent.
class CTabbedDialog : public ui::Dialog {
public:
    CTabbedDialog(ui::Id templateId, ui::Id placeholder, int tabCount, QWidget* parent = nullptr);
    ~CTabbedDialog() override;

    // These return 0, or -1 for an index that is no tab.
    int SetDialogTab(int index, int width, const QString& caption, QWidget* page, bool enabled);
    int SetInitialTab(int index);

    CTWTabWnd& Tabs() { return tabs_; }

protected:
    /// Ends the dialog with Cancel when the tabs cannot be made as they were described.
    ui::Outcome OnInitDialog() override;

    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HasTab(int index) const { return index >= 0 && index < std::ssize(items_); }
    bool CreateTabWindow();
    bool CoverPlaceholder();

    int placeholder_;
    int initialTab_ = 0;
    std::vector<CTabItem> items_;
    CTWTabWnd tabs_;
};

} // namespace twstatus
