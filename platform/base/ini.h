#pragma once

#include "platform/base/files.h"

#include <functional>
#include <vector>

namespace base {

/// The content of an INI file. Sections and keys are found without regard to case, and the first of a name counts.
/// An edit touches only its own line: comments, order and line ends stay as they are.
class IniText {
public:
    explicit IniText(std::string_view content = {});

    /// The value without the blanks around it and without one pair of enclosing quotes.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    /// Line breaks in any argument are dropped, so no value can add a key or a section.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);

    std::string Content() const;

private:
    struct Line {
        std::string text;
        std::string end;
    };
    /// Lines [header, end) of a section.
    struct Range {
        std::size_t header;
        std::size_t end;
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    void Insert(std::size_t position, std::string text);

    std::vector<Line> lines_;
};

/// An INI file on disk. Every call reads the file anew, so programs see each other's changes; a missing file is empty.
/// A file that begins with the byte-order mark of UTF-8 or UTF-16 is read as that Unicode text, in the code page, and
/// an edit stores it as it was.
class IniFile {
public:
    /// With an empty path, reads give their defaults and writes fail. `name` is the file as the operator knows it.
    explicit IniFile(HostPath path, FileAccess access = FileAccess::AsBefore, std::string name = {});

    /// "C:\WINDOWS\DECKHUB.INI", or the path on this machine when the file has no other name.
    std::string Name() const;
    /// The same file, whose failed saves its caller tells the operator of in its own words.
    IniFile Quiet() const;

    /// Nothing when the file is there but cannot be read, or does not hold the text that its byte-order mark promises.
    std::optional<IniText> TryRead() const;
    /// Such a file reads as empty.
    IniText Read() const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view otherwise = {}) const;
    /// `otherwise` when the key is missing or empty; 0 when its value does not begin with a number.
    int GetInt(std::string_view section, std::string_view key, int otherwise) const;

    /// Makes all the changes or none, under a lock that other edits of the file wait for; `change` must not wait for
    /// anything. False when the file cannot be read or replaced, or holds a Unicode character that the code page
    /// lacks; it then stays as it was, and the program's `OnUnsavedIni` handler hears of it, unless the file is
    /// `Quiet`.
    bool Edit(const std::function<void(IniText&)>& change) const;
    /// The same, answering why it failed; no error when it did not.
    [[nodiscard]] std::error_code TryEdit(const std::function<void(IniText&)>& change) const;
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    bool WriteInt(std::string_view section, std::string_view key, int value) const;

private:
    HostPath path_;
    FileAccess access_;
    std::string name_;
    bool quiet_ = false;
};

/// Hears of every INI file whose changes could not be saved, and why, so that the operator can be told; a program
/// that sets none tells nobody.
void OnUnsavedIni(std::function<void(const IniFile& file, std::error_code error)> handler);

} // namespace base
