#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"

#include <QComboBox>
#include <QListWidget>

namespace twstatus {

/// Open and Save As for the workstation's drives, which the desktop's own file dialog cannot see. The directory of
/// the chosen file exists, and Save As asks before it gives the name of a file that does.
class CFileDialog : public ui::Dialog {
public:
    enum ControlId {
        kHelp = 1038,
        kDirectory = 1088,
        kFiles = 1120,
        kDirectories = 1121,
        kFileTypes = 1136,
        kDrives = 1137,
        kFileName = 1152,
    };
    enum class Purpose { Open, SaveAs };

    struct Options {
        Purpose purpose = Purpose::Open;
        /// Without its dot; a name that has none gets it.
        std::string defaultExtension;
        /// Pairs of title and pattern: "Texts|*.TXT|All Files|*.*||".
        QString filter;
        std::string fileName;
        bool showHelp = false;
    };

    CFileDialog(ui::Id templateId, const QString& caption, Options options, QWidget* parent);

    void SetInitialDirectory(std::string directory) { directory_ = std::move(directory); }
    /// Empty when no file was chosen.
    const std::string& GetPathName() const { return path_; }

protected:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    /// A name that the workstation's code page cannot hold would reach the disk with a wildcard in its place.
    void RefuseCharacter(const ui::UnstorableText& found) override;
    /// The operator has selected the file with this path, or with an empty one has turned to another list.
    virtual void OnLBSelChangedNotify(const std::string& /*path*/) {}

    /// Puts the widget between the lists and the buttons.
    void AddBelowLists(QWidget* widget);
    void ForgetPathName() { path_.clear(); }

private:
    /// The full path of a name that is relative to the directory shown.
    std::string PathOf(std::string_view name) const;
    /// False, and no change, when the directory cannot be listed.
    bool ShowDirectory(const std::string& directory);
    void ListDrives();
    /// Shows the directory and the pattern in place of a file's name, or says why not.
    ui::Outcome Browse(const std::string& directory);
    ui::Outcome RejectPath(const std::string& path);

    Options options_;
    std::string directory_;
    std::string pattern_;
    std::string path_;

    ui::TextField* name_ = ui::Control<ui::TextField>(kFileName);
    QLabel* directoryName_ = ui::Control<QLabel>(kDirectory);
    QListWidget* files_ = ui::Control<QListWidget>(kFiles);
    QListWidget* directories_ = ui::Control<QListWidget>(kDirectories);
    QComboBox* fileTypes_ = ui::Control<QComboBox>(kFileTypes);
    QComboBox* drives_ = ui::Control<QComboBox>(kDrives);
};

} // namespace twstatus
