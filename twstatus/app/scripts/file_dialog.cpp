/*
 * Lets the user pick a file by browsing drives, directories and name patterns, and checks the
 * typed name before it accepts. Everything entered goes through PathOf, which makes a full path
 * from it and directory_, and Tidy, which gives that path one fixed form. ShowDirectory is the one
 * place that changes directory_ and refills both lists. The other members compare and cut paths as
 * plain text, so they depend on the tidy form. The chosen path is stored only when OnOK ends with
 * Ok.
 */
#include "twstatus/app/scripts/file_dialog.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/ui/layout.h"
#include "twstatus/app/support/resources.h"

#include <QStyle>

namespace twstatus {
namespace {

constexpr int kListWidth = 220;
constexpr QSize kFolderSize{16, 16};

/// "Z:" of "Z:\A", "FS1/SYS:" of "FS1/SYS:A".
std::string RootOf(std::string_view path)
{
    // Without a colon find() gives npos, and npos + 1 wraps to 0, so the root is empty. PathOf
    // uses this to recognise a relative name.
    return std::string(path.substr(0, path.find(':') + 1));
}

/// In capitals, with a backslash before each level, and without "." and "..".
std::string Tidy(std::string_view path)
{
    // "z:\a\.\b/..\c" becomes "Z:\A\C": "." is dropped, and ".." takes away the "b" before it. A
    // ".." too many has no effect, so "Z:\.." gives "Z:\".
    const std::string root = RootOf(path);
    const QString levels = base::ToQString(path.substr(root.size())).replace(u'/', u'\\');
    QStringList kept;
    for (const QString& level : levels.split(u'\\', Qt::SkipEmptyParts)) {
        if (level == "..")
            kept = kept.mid(0, kept.size() - 1);
        else if (level != ".")
            kept << level;
    }
    return base::ToUpper(root + '\\' + base::ToBytes(kept.join(u'\\')));
}

bool IsDirectory(std::string_view path)
{
    return dos::GetFileInfo(path).ValueOr({}).IsDirectory();
}

} // namespace

CFileDialog::CFileDialog(ui::Id templateId, const QString& caption, Options options, QWidget* parent)
    : Dialog(templateId, caption, parent), options_(std::move(options))
{
    using namespace ui;
    files_->setMinimumWidth(kListWidth);
    directories_->setMinimumWidth(kListWidth);
    directories_->setIconSize(kFolderSize);
    // With Ignored a long directory name cannot widen the dialog.
    directoryName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    directoryName_->setMinimumHeight(name_->sizeHint().height());
    auto* directoriesLabel = new QLabel("&Directories:");
    QPushButton* help = HelpButton(kHelp);
    SetLayout(this, Column{
                        Grow{Row{Grow{Column{"File &name:", name_, files_, "List files of &type:", fileTypes_}},
                                 Grow{Column{directoriesLabel, directoryName_, directories_, "Dri&ves:", drives_}}}},
                        Buttons{OkButton(), CancelButton(), help},
                    });
    // The label stands above the directory name, but its shortcut has to lead to the list.
    directoriesLabel->setBuddy(directories_);
    help->setVisible(options_.showHelp);

    connect(files_, &QListWidget::currentTextChanged, this, [this](const QString& file) {
        // Clearing the list in ShowDirectory also changes the current text, to an empty one.
        // Without this test the name field would be emptied.
        if (file.isEmpty())
            return;
        name_->setText(file);
        OnLBSelChangedNotify(PathOf(base::ToBytes(file)));
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(directories_, &QListWidget::currentRowChanged, this, [this] { OnLBSelChangedNotify({}); });
    // Queued, since browsing deletes the item that was clicked.
    connect(directories_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
        // Copied out now, because the item no longer exists when the queued call runs.
        const std::string directory = PathOf(base::ToBytes(item->text()));
        QMetaObject::invokeMethod(
            this, [this, directory] { Browse(directory); }, Qt::QueuedConnection);
    });
    OnChoice(drives_, [this] { Browse(base::ToBytes(drives_->currentData().toString()) + '\\'); });
    OnChoice(fileTypes_, [this] {
        pattern_ = base::ToBytes(fileTypes_->currentData().toString());
        Browse(directory_);
    });
}

void CFileDialog::AddBelowLists(QWidget* widget)
{
    // Index 0 is the row with the lists, so the widget lands between it and the buttons. The cast
    // relies on the column layout made in the constructor.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, widget);
}

ui::Outcome CFileDialog::OnInitDialog()
{
    // Pairs of caption and pattern: "Scripts|*.SCR|All|*.*" makes two entries and starts with
    // "*.SCR". A caption left without a pattern is skipped, and an empty filter starts with "*.*".
    const QStringList filter = options_.filter.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < filter.size(); i += 2)
        fileTypes_->addItem(filter[i], filter[i + 1]);
    pattern_ = base::ToBytes(filter.value(1, "*.*"));

    // The drives come before the directory, because ShowDirectory selects one of them. If the
    // preset directory cannot be shown, the current one is tried.
    ListDrives();
    if (!ShowDirectory(Tidy(directory_)))
        ShowDirectory(Tidy(dos::CurrentDirectory()));
    name_->SetBytes(options_.fileName.empty() ? pattern_ : options_.fileName);
    ui::Focus(name_);
    return ui::Outcome::Stay;
}

void CFileDialog::ListDrives()
{
    for (int drive = 1; drive <= dos::kLastDrive; ++drive) {
        const dos::DriveStatus status = dos::GetDriveStatus(drive).ValueOr({});
        if (status.kind == dos::DriveKind::Free)
            continue;
        const QString letter = QString(QChar(dos::DriveLetter(drive))) + u':';
        // The letter with its colon is kept as data, in the form that RootOf returns, so that
        // ShowDirectory can find the drive again.
        drives_->addItem(base::FormatText("%s %s", letter, status.Root()).trimmed(), letter);
    }
}

std::string CFileDialog::PathOf(std::string_view name) const
{
    if (name.starts_with("\\\\"))
        return Tidy(dos::ParsePath(name).ValueOr({}).Text());
    if (!RootOf(name).empty())
        return Tidy(name);
    // In "Z:\A" the name "B" gives "Z:\A\B", "\B" gives "Z:\B" and ".." gives "Z:\". Doubled
    // backslashes made by the joining disappear in Tidy.
    return Tidy(base::Format("%s\\%s", name.starts_with('\\') ? RootOf(directory_) : directory_, name));
}

bool CFileDialog::ShowDirectory(const std::string& directory)
{
    // Tested before anything changes, so a false result leaves the dialog as it was. `directory`
    // must be in tidy form, since it is compared as text below.
    if (!IsDirectory(directory))
        return false;
    // Set before the lists are filled, because PathOf resolves the pattern and ".." against it.
    directory_ = directory;
    directoryName_->setText(base::ToQString(directory));
    // A root such as "FS1/SYS:" matches no drive letter. findData then gives -1, which leaves no
    // drive selected.
    drives_->setCurrentIndex(drives_->findData(base::ToQString(RootOf(directory))));

    files_->clear();
    for (const dos::FileInfo& file : dos::FindFiles(PathOf(pattern_)).ValueOr({}))
        files_->addItem(base::ToQString(file.name));

    directories_->clear();
    // At a root ".." leads back to the same path, so no entry for the parent is offered. The list
    // owns the items created here.
    if (PathOf("..") != directory)
        new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), "..", directories_);
    for (const dos::FileInfo& file : dos::FindFiles(PathOf("*.*"), dos::kDirectory).ValueOr({})) {
        // The search with kDirectory can return plain files as well, so each result is tested.
        if (file.IsDirectory())
            new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), base::ToQString(file.name), directories_);
    }
    OnLBSelChangedNotify({});
    return true;
}

ui::Outcome CFileDialog::Browse(const std::string& directory)
{
    if (!ShowDirectory(directory))
        return RejectPath(directory);
    // The name field shows the pattern again, since a file name from the previous directory no
    // longer applies.
    name_->SetBytes(pattern_);
    return ui::Outcome::Stay;
}

ui::Outcome CFileDialog::RejectPath(const std::string& path)
{
    return Reject(base::FormatText(TWLOADSTRING(Text::DirectoryMissing), path), name_, ui::Box::Exclamation);
}

void CFileDialog::RefuseCharacter(const ui::UnstorableText& found)
{
    Reject(found, TWLOADSTRING(Text::CharacterRefused));
}

ui::Outcome CFileDialog::OnOK()
{
    // With the focus in the directory list, OK opens the selected directory instead of taking the
    // name.
    if (directories_->hasFocus() && directories_->currentItem())
        return Browse(PathOf(base::ToBytes(directories_->currentItem()->text())));

    // An empty name resolves to the shown directory itself and only lists it again, so the dialog
    // cannot end without a file name.
    std::string path = PathOf(base::Trim(name_->Bytes()));
    if (IsDirectory(path))
        return Browse(path);

    // "Z:\A\B.TXT" is split into "Z:\A" and "B.TXT". The file need not exist, but its directory
    // must.
    const std::string directory = Tidy(path + "\\..");
    const std::string name = path.substr(path.rfind('\\') + 1);
    if (name.empty() || !IsDirectory(directory))
        return RejectPath(path);
    // A name with wildcards becomes the new pattern: "*.TXT" lists those files and keeps the
    // dialog open.
    if (name.find_first_of("*?") != name.npos) {
        pattern_ = name;
        return Browse(directory);
    }

    // Any dot counts as an extension, so "RUN" is extended and "RUN." is not. This comes before
    // the test for an existing file, so the question concerns the name that will be used.
    if (name.find('.') == name.npos && !options_.defaultExtension.empty())
        path += '.' + options_.defaultExtension;
    if (options_.purpose == Purpose::SaveAs && dos::Exists(path)) {
        const ui::Box style = ui::Box::YesNo | ui::Box::Exclamation | ui::Box::DefaultSecond;
        if (_TARNWELLMSGBOX3(this, Text::AskReplaceFile, style, base::ToQString(path)) != ui::Answer::Yes)
            return ui::Outcome::Stay;
    }
    path_ = path;
    return ui::Outcome::Ok;
}

} // namespace twstatus
