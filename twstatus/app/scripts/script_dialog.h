#pragma once

#include "twstatus/app/scripts/file_dialog.h"

namespace twstatus {

/// Where the script dialogs start when a server's home cannot be reached.
inline constexpr std::string_view kSystemDirectory = "C:\\WINDOWS\\SYSTEM";

/// Picks a job script, with a preview of its type and description. It starts in the product's home on a server, for
/// which it may map a drive. The path stays empty unless it names a script.
class CTWFileDlg : public CFileDialog {
public:
    enum ControlId { kJobType = 7001, kDescription = 7002, kJobIcon = 7008 };
    /// Any other number is Delete.
    enum class Mode { Select = 1, Open = 2, Delete = 3 };

    CTWFileDlg(Mode mode, std::string_view server, QWidget* parent, Options options);

    /// For the caller, once it has finished with the path, which may lie on that drive.
    void ReleaseScriptDrive();

private:
    ui::Outcome OnOK() override;
    void OnLBSelChangedNotify(const std::string& path) override;
    void ShowHelp() override { OnScriptHelp(); }

    void OnScriptHelp();
    void OnCtlColor(QWidget* control);
    void PreviewScript(const std::string& path);
    void ClearPreview();
    bool CheckScript(const std::string& path);

    Mode mode_;
    int mappedDrive_ = 0;
    QLabel* jobType_ = ui::Control<QLabel>(kJobType);
    QLabel* description_ = ui::Control<QLabel>(kDescription);
    QLabel* icon_ = ui::Control<QLabel>(kJobIcon);
};

/// The extension and the filter of job scripts.
CFileDialog::Options ScriptFileOptions(CFileDialog::Purpose purpose);

} // namespace twstatus
