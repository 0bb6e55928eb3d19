#pragma once

#include "unitdesk/devices/guide/guide_pages.h"
#include "unitdesk/shell/support/ud_dialog.h"

#include <QButtonGroup>

namespace unitdesk {

/// One modeless page of the picture guide. It opens its successor in its own place, and deletes itself.
class CGuidePage : public CUDDialog {
public:
    /// The choices are numbered on from the first of their group.
    enum Control { kBack = 1087, kNext = 1088, kPicture = 1090, kFirstTopic = 1091, kFirstBranch = 1095 };

    /// Opens the first page; without a placement, in the main window's bottom-right corner.
    static void OpenGuide(std::optional<QPoint> placement, int topic, QWidget* parent);
    /// Null while the guide is closed.
    static CGuidePage* Current();

private:
    CGuidePage(const GuidePageInfo& info, std::optional<QPoint> placement, int choice);

    static void Open(int page, std::optional<QPoint> placement, int choice, QWidget* parent);
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    ui::Outcome OnCancel() override;
    ui::Outcome GoTo(int page, int choice = 0);
    void keyPressEvent(QKeyEvent* event) override;

    const GuidePageInfo& info_;
    std::optional<QPoint> placement_;
    QButtonGroup choices_;
};

} // namespace unitdesk
