#pragma once

#include "platform/ui/messages.h"
#include "platform/ui/property_sheet.h"

#include <array>

namespace twstatus {

enum class SheetCommand {
    Ok = 1,
    Cancel = 2,
    Help = 0xE145,
    /// Does nothing in the sheet: it runs as a command of the sheet's owner.
    Apply = 0xEA00,
};

enum class ButtonType { OkCancelApplyHelp = 0, OkCancel = 2, OkCancelHelp = 3 };

/// Enables or greys the sheet's `SheetCommand::Apply` button. A page sends it as it becomes active.
struct WM_SHEETENABLEAPPLY : ui::Message<0x5F2> {
    bool enable;
};

/// A property sheet that runs either as a popup with up to four buttons of the program's choosing (`DoModal`), or
/// without buttons inside a window whose size it follows (`CreateChildSheet`).
class CModlessChildPropSheet : public ui::PropertySheet {
public:
    static constexpr int kMostButtons = 4;
    static constexpr int kChildId = 1562;

    /// With the application's title.
    explicit CModlessChildPropSheet(QWidget* parent);
    /// With a text of TWRES.
    CModlessChildPropSheet(ui::Id caption, QWidget* parent, int firstPage = 0);
    CModlessChildPropSheet(const QString& caption, QWidget* parent, int firstPage = 0);

    // The buttons are set before the sheet runs.
    void SetButtonType(ButtonType type);
    void SetButtonCount(int count);
    /// A caption may end in a newline and the button's width in dialog units. An index beyond the count is ignored.
    void SetSheetButton(int index, ui::Id command, const QString& caption, bool enabled);

    /// The topic for which Help asks the main window, with WM_COMMANDHELP; 0 for none.
    void SetHelpContext(std::uint32_t context) { helpContext_ = context; }
    /// Lifts the popup above all other windows once it is deactivated.
    void SetStayOnTop(bool on) { stayOnTop_ = on; }

    /// Shows the sheet, which has its pages, inside the parent. Fault name: "CreateChildSheet".
    bool CreateChildSheet(QWidget* parent, int x = 0, int y = 0);
    /// Lays a child sheet out to fill that size. A popup keeps the size of its pages.
    void ResizeSheet(QSize size);
    /// Gives the pages what the placement's size leaves below the tab row, and sizes the sheet around them where it
    /// stands. Before the sheet is shown, only the placement is kept.
    void LayoutChildSheet(const QRect& placement);
    void LayoutChildSheetRect(const QRect* placement);
    void RelayoutChildSheet() { LayoutChildSheetRect(&placement_); }

    void SetActivePageFocus(int index);
    int GetActiveTab() const { return TabRow()->currentIndex(); }

protected:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnCancel() override;
    void ShowHelp() override;

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Button {
        int command = 0;
        QString caption;
        bool enabled = true;
    };

    void InitSheet(ButtonType type);
    void CreateSheetButtons();
    /// Sizes the sheet around its page, and places the tab row, the page and the buttons.
    void LayoutSheet();
    QSize NaturalPageSize() const;
    /// Where the area that the sheet lays out begins: inside a child's border.
    QPoint ClientOrigin() const;
    QPushButton* MakeButton(int command, const QString& text);
    void SendToOwner(SheetCommand command) const;

    std::array<Button, kMostButtons> buttons_;
    int buttonCount_ = kMostButtons;
    /// The buttons made, each with its width in dialog units (0 for the standard width).
    std::vector<std::pair<QPushButton*, int>> made_;
    std::uint32_t helpContext_ = 0;
    bool child_ = false;
    bool stayOnTop_ = false;
    QRect placement_;

    // In pixels, measured as the sheet is made.
    QSize margins_;
    QSize buttonSize_;
    int gap_ = 0;
    QSize pageSize_;
    /// The size that the sheet last gave itself, and whether it is doing so now.
    QSize laidOut_;
    bool inLayout_ = false;
    bool created_ = false;
};

} // namespace twstatus
