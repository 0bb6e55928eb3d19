#pragma once

#include "platform/ui/dialog.h"

namespace twcovrt6 {

/// The base of the program's dialogs. A window's system menu is the window manager's, so the About item is in the
/// dialog's context menu.
class CConvertDialog : public ui::Dialog {
public:
    static constexpr int kAboutCommand = 107;

protected:
    CConvertDialog(ui::Id templateId, const QString& caption, QWidget* parent);

    void ShowHelp() override;
    void ShowAbout();
    void Inform(const QString& text);
    /// A character that the operator put into a field and that the job cannot carry as shown.
    void RefuseCharacter(const ui::UnstorableText& found) override;
    /// A path that the operator pasted and that the job cannot carry whole.
    void RefusePathLength(const ui::OverlongPath& found) override;
};

} // namespace twcovrt6
