#pragma once

#include "unitdesk/shell/support/ud_dialog.h"
#include "unitdesk/shell/tabs/tab_window.h"

#include <array>

class QPushButton;

namespace unitdesk {

/// Up to three pages about one subject, over an OK button. A derived sheet fills it in its `OnInitDialog`:
///
///     InitTabDialog();
///     SetTabPageCount(2);
///     SetTabPage(0, Text::GeneralTab, CreateTabPage(0, new CDeviceInfoPage(node)));
///     SetTabPage(1, Text::DetailsTab, CreateTabPage(1, new CDeviceDataPage(node)));
///     SelectTabPage(0);
///
/// A mnemonic in a title chooses its page from the keyboard.
class CUDTabDialog : public CUDDialog {
public:
    static constexpr int kMaxPages = 3;
    /// The buttons from this id on choose the pages. They lie outside the window, and are there for their mnemonics.
    static constexpr int kFirstPageButton = 1039;

    CUDTabDialog(QWidget* parent, QString subject);

    CUDTabWnd& TabWindow() const { return *tabs_; }

protected:
    /// Names the dialog after its subject, and gives it one empty tab.
    void InitTabDialog();
    /// Makes the page a hidden child of the tab window, which owns it from then on. The dialog grows to the page's
    /// minimum size.
    CUDTabSheet* CreateTabPage(ui::Id id, CUDTabSheet* page);
    /// Returns the count that is used.
    int SetTabPageCount(int count);
    void SetTabPage(int index, Text title, CUDTabSheet* page);
    int SelectTabPage(int index) { return tabs_->SetCurrentTab(index); }

    ui::Outcome OnInitDialog() override;

private:
    QString subject_;
    CUDTabWnd* tabs_ = new CUDTabWnd;
    std::array<QPushButton*, kMaxPages> pageButtons_{};
};

} // namespace unitdesk
