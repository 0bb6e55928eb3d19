#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "twstatus/controls/text/main_window_lock.h"
#include "twstatus/controls/text/text_search.h"

#include <QCheckBox>
#include <QRadioButton>

namespace twstatus {

/// What the find dialog reports to the window that it was made for.
struct commdlg_FindReplace : ui::Message<0xC000> {
    enum Event { FR_FINDNEXT, FR_DIALOGTERM };
    Event event;
    FindOptions options;
};

/// Asks what to find, and stays open from one search to the next. The main window is disabled until it is closed or
/// goes with its owner.
class FindDialog final : public ui::Dialog {
public:
    static constexpr int kTemplate = 1540;
    enum Item { MatchCaseItem = 1041, UpItem = 1056, DownItem = 1057, TextItem = 1152 };

    FindDialog(QWidget* owner, const FindOptions& options);

private:
    static constexpr int kLongestText = 127;

    ui::Outcome OnOK() override;
    ui::Outcome OnCancel() override;
    void UpdateControls() override;
    void Report(commdlg_FindReplace::Event event);

    ui::TextField* text_ = ui::Control<ui::TextField>(TextItem, kLongestText);
    QCheckBox* matchCase_ = ui::Control<QCheckBox>(MatchCaseItem, "Match &case");
    QRadioButton* up_ = ui::Control<QRadioButton>(UpItem, "&Up");
    QRadioButton* down_ = ui::Control<QRadioButton>(DownItem, "&Down");
    QPushButton* findNext_;
    std::optional<MainWindowLock> lock_;
};

} // namespace twstatus
