#pragma once

// Settings that a program keeps in INI files are saved as the operator changes them, and often while its windows
// are taken down. Where a save fails, the operator is told which file it was and where, once the program can show a
// box again.

#include <QString>

#include <functional>
#include <string>

namespace ui {

/// An INI file whose changes could not be saved.
struct UnsavedSettings {
    std::string file;      ///< "DECKHUB.INI"
    std::string directory; ///< "C:\\WINDOWS", as the operator knows it
    /// What ran out and where, as `base::UnwrittenFilesText` says it, when the disk had no room: no space, a full
    /// quota, the file size limit or no free inode. Empty for any other failure.
    QString shortage;

    bool operator==(const UnsavedSettings&) const = default;
};

/// From now on every INI file whose changes could not be saved is told of, in a sentence that `wording` makes. The
/// failures are gathered and shown in one box, each file once, as soon as the program is back in its event loop.
void TellOfUnsavedSettings(std::function<QString(const UnsavedSettings&)> wording);

/// The sentence for a program whose resources hold none of their own.
QString UnsavedSettingsText(const UnsavedSettings& settings);

/// Shows at once what is gathered: for the end of a program, whose event loop has stopped.
void ShowUnsavedSettings();

} // namespace ui
