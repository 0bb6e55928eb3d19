#pragma once

#include <QFile>

#include <string>

namespace twstatus {

/// A text file under a new, unguessable name, which only its owner can read. It is deleted with this object, or, when
/// the program is killed, at the program's next start (platform/dos/own_files.h).
class TempFile {
public:
    TempFile() = default;
    ~TempFile();

    /// Creates the file in the directory that TEMP or else TMP names, or without either in the root of the current
    /// drive. Failing that it goes to the current directory, with `fallbackPrefix` before its name.
    bool Create(std::string_view fallbackPrefix);
    /// Does nothing unless the file is open.
    void WriteLine(std::string_view line);
    void Close();
    /// Whether the file could not be created or a line could not be written, as on a full disk.
    bool HasFailed() const { return failed_; }

    /// The DOS path; empty until the file is created.
    const std::string& Path() const { return path_; }
    std::filesystem::path HostPath() const { return file_.filesystemFileName(); }

private:
    bool CreateAfter(std::string_view start);

    QFile file_;
    std::string path_;
    bool failed_ = false;
};

} // namespace twstatus
