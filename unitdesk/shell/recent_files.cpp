/*
 * Keeps a short list of paths, the latest first, stores it in a section of an INI file and makes
 * menu texts of it.
 */
#include "unitdesk/shell/recent_files.h"

#include "platform/ui/controls.h"

#include <QFile>

namespace unitdesk {
namespace {

constexpr std::string_view kSection = "Recent File List";

std::string KeyOf(int index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

// The paths are stored as the file system spells them, since Windows-1252 cannot hold every name.
void RecentFiles::Load(const base::IniFile& profile)
{
    const base::IniText text = profile.Read();
    paths_.clear();
    // `Add` puts each path in front, so reading from File4 down to File1 leaves File1 first. Empty
    // or absent entries are skipped.
    for (int index = kCapacity - 1; index >= 0; --index) {
        if (const std::string path = text.Find(kSection, KeyOf(index)).value_or(""); !path.empty())
            Add(QFile::decodeName(path.c_str()));
    }
    loaded_ = paths_;
}

void RecentFiles::Save(const base::IniFile& profile) const
{
    if (paths_ == loaded_)
        return;
    profile.Edit([this](base::IniText& text) {
        // Without this, a list that shrank from four paths to two would keep its old File3 and
        // File4.
        text.RemoveSection(kSection);
        for (int index = 0; index < paths_.size(); ++index)
            text.Set(kSection, KeyOf(index), QFile::encodeName(paths_[index]).toStdString());
    });
}

void RecentFiles::Add(const QString& path)
{
    Remove(path);
    paths_.prepend(path);
    if (paths_.size() > kCapacity)
        paths_.removeLast();
}

QString RecentFiles::MenuTextAt(int index) const
{
    return QString("&%1 %2").arg(index + 1).arg(ui::EscapeMnemonics(PathAt(index)));
}

} // namespace unitdesk
