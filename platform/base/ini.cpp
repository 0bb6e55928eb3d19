/*
 * Reads and edits INI files as a list of lines, so that what an edit does not touch is written
 * back as it was. IniText holds the lines and finds sections and keys by scanning them; it knows
 * nothing of files. IniFile loads the file on each call, with Load and Decode turning its bytes
 * into code page text. Its writes all pass through TryEdit, which locks the directory, loads, lets
 * the caller change an IniText, encodes the result as the file was stored and saves it. Failures
 * go to one handler shared by the whole program.
 */
#include "platform/base/ini.h"

#include "platform/base/directory_lock.h"
#include "platform/base/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace base {
namespace {

std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trim(line);
    if (!line.starts_with('['))
        return std::nullopt;
    line.remove_prefix(1);
    // Without a closing bracket rfind gives npos and the rest of the line is the name, so "[Main"
    // reads as "Main". Text after the last bracket is ignored.
    return Trim(line.substr(0, line.rfind(']')));
}

std::optional<std::string_view> KeyOf(std::string_view line)
{
    const auto equals = line.find('=');
    // A line without an equals sign is no key, and neither is one that begins with a semicolon,
    // even if it holds "a=b".
    if (equals == line.npos || Trim(line).starts_with(';'))
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line)
{
    const std::string_view value = Trim(line.substr(line.find('=') + 1));
    // The size is checked so that a value of one lone quote is not taken for both ends of a pair.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

/// How a file's text is stored: in the code page, or as Unicode behind its byte-order mark.
struct Encoding {
    // Empty for a file in the code page, which has no mark and is passed through byte for byte.
    std::optional<QStringConverter::Encoding> unicode;
    std::string_view mark;
};

constexpr Encoding kEncodings[] = {
    {QStringConverter::Utf8, "\xEF\xBB\xBF"},
    {QStringConverter::Utf16LE, "\xFF\xFE"},
    {QStringConverter::Utf16BE, "\xFE\xFF"},
};

/// A file's text in the code page, and how to store it again.
struct Decoded {
    std::string text;
    Encoding encoding;
    /// False when a character of the file has no place in the code page and so reads as '?'.
    bool exact = true;
};

/// Nothing when the bytes do not hold the Unicode text that their mark promises.
std::optional<Decoded> Decode(std::string_view bytes)
{
    for (const Encoding& encoding : kEncodings) {
        if (!bytes.starts_with(encoding.mark))
            continue;
        bytes.remove_prefix(encoding.mark.size());
        // The decoder would drop a last byte that is half of a character.
        if (encoding.unicode != QStringConverter::Utf8 && bytes.size() % 2 != 0)
            return std::nullopt;
        // Stateless makes the decoder report a character cut off at the end as an error instead of
        // waiting for more bytes.
        QStringDecoder decoder(*encoding.unicode, QStringConverter::Flag::Stateless);
        const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder.hasError())
            return std::nullopt;
        std::string stored = ToBytes(text);
        // Turning the stored bytes back into Unicode shows whether anything was lost on the way to
        // the code page. TryEdit refuses to save when it was.
        const bool exact = ToQString(stored) == text;
        return Decoded{std::move(stored), encoding, exact};
    }
    return Decoded{std::string(bytes), {}};
}

std::string Encode(const std::string& text, const Encoding& encoding)
{
    if (!encoding.unicode)
        return text;
    QStringEncoder encoder(*encoding.unicode, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder(ToQString(text));
    // The encoder writes no mark of its own, and without one the next Decode would take the file
    // for code page text.
    return std::string(encoding.mark) + bytes.toStdString();
}

/// A file that is missing is empty; one that is there but cannot be read or decoded gives nothing.
std::optional<Decoded> Load(const HostPath& path)
{
    if (path.empty())
        return Decoded{};
    if (const auto bytes = LoadFile(path))
        return Decode(*bytes);
    std::error_code error;
    // Only a file that is certainly absent counts as empty. If an unreadable one did too, an edit
    // would replace its content with the new lines alone.
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
        return Decoded{};
    return std::nullopt;
}

std::function<void(const IniFile&, std::error_code)>& UnsavedIniHandler()
{
    // Made on first use, so it is ready even for a call made while other static objects are still
    // being set up.
    static std::function<void(const IniFile&, std::error_code)> handler;
    return handler;
}

} // namespace

IniText::IniText(std::string_view content)
{
    while (!content.empty()) {
        // Each line keeps its own end, "\r\n", "\r" or "\n". "a\r\nb" becomes "a" with "\r\n" and
        // "b" with an empty end, which only the last line can have.
        const std::size_t length = std::min(content.find_first_of("\r\n"), content.size());
        const std::string_view rest = content.substr(length);
        const std::string_view end = rest.substr(0, rest.starts_with("\r\n") ? 2 : 1);
        lines_.push_back({std::string(content.substr(0, length)), std::string(end)});
        content = rest.substr(end.size());
    }
}

std::optional<IniText::Range> IniText::FindSection(std::string_view section) const
{
    for (std::size_t header = 0; header < lines_.size(); ++header) {
        const auto name = SectionOf(lines_[header].text);
        if (!name || !EqualsIgnoringCase(*name, Trim(section)))
            continue;
        std::size_t end = header + 1;
        // The section runs to the next header of whatever name, or to the end of the file. A later
        // section of the same name is not merged with it.
        while (end < lines_.size() && !SectionOf(lines_[end].text))
            ++end;
        return Range{header, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::FindKey(std::string_view section, std::string_view key) const
{
    if (const auto range = FindSection(section)) {
        for (std::size_t line = range->header + 1; line < range->end; ++line) {
            if (const auto name = KeyOf(lines_[line].text); name && EqualsIgnoringCase(*name, Trim(key)))
                return line;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniText::Find(std::string_view section, std::string_view key) const
{
    if (const auto line = FindKey(section, key))
        return std::string(ValueOf(lines_[*line].text));
    return std::nullopt;
}

std::vector<std::string> IniText::Sections() const
{
    std::vector<std::string> sections;
    for (const Line& line : lines_) {
        if (const auto name = SectionOf(line.text))
            sections.emplace_back(*name);
    }
    return sections;
}

std::vector<std::string> IniText::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const auto range = FindSection(section)) {
        for (std::size_t line = range->header + 1; line < range->end; ++line) {
            if (const auto name = KeyOf(lines_[line].text))
                keys.emplace_back(*name);
        }
    }
    return keys;
}

void IniText::Insert(std::size_t position, std::string text)
{
    // New lines take the end of the first line, or "\r\n" when there is none to copy. It is a
    // copy, since the insertion may move the lines in memory.
    const std::string end = lines_.empty() || lines_.front().end.empty() ? "\r\n" : lines_.front().end;
    // A last line without an end gets one first, or the new text would run on in the same line
    // once Content joins them.
    if (position > 0 && lines_[position - 1].end.empty())
        lines_[position - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), {std::move(text), end});
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sectionName = OneLine(section);
    const std::string keyName = OneLine(key);
    if (const auto line = FindKey(sectionName, keyName)) {
        std::string& text = lines_[*line].text;
        // Everything up to the equals sign stays, with its case and blanks, so "Key = old" set to
        // "new" becomes "Key =new". The line's end is untouched.
        text = text.substr(0, text.find('=') + 1) + OneLine(value);
        return;
    }
    if (!FindSection(sectionName)) {
        // A blank line sets the new section apart, unless the file is empty or already ends in
        // one.
        if (!lines_.empty() && !Trim(lines_.back().text).empty())
            Insert(lines_.size(), "");
        Insert(lines_.size(), '[' + sectionName + ']');
    }
    std::size_t position = FindSection(sectionName)->end;
    // Steps back over blank lines so that the key joins the section's others. With "[A]", "x=1",
    // "" and "[B]", the end is 3 and the key goes in at 2. The header is not blank, so the walk
    // stops there at the latest.
    while (Trim(lines_[position - 1].text).empty())
        --position;
    Insert(position, keyName + '=' + OneLine(value));
}

void IniText::RemoveKey(std::string_view section, std::string_view key)
{
    // Only the first key of that name goes; a second one further down would then be found in its
    // place.
    if (const auto line = FindKey(section, key))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniText::RemoveSection(std::string_view section)
{
    // Comments and blank lines up to the next header go with the section.
    if (const auto range = FindSection(section))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

std::string IniText::Content() const
{
    std::string content;
    // Joining the lines gives back exactly the text they were split from, which TryEdit relies on
    // to see whether anything changed.
    for (const Line& line : lines_)
        content.append(line.text).append(line.end);
    return content;
}

IniFile::IniFile(HostPath path, FileAccess access, std::string name)
    : path_(std::move(path)), access_(access), name_(std::move(name))
{
}

std::string IniFile::Name() const
{
    return name_.empty() ? path_.string() : name_;
}

IniFile IniFile::Quiet() const
{
    // The setting is made on a copy, so the original object still reports its failures.
    IniFile quiet = *this;
    quiet.quiet_ = true;
    return quiet;
}

std::optional<IniText> IniFile::TryRead() const
{
    const auto loaded = Load(path_);
    return loaded ? std::optional(IniText(loaded->text)) : std::nullopt;
}

IniText IniFile::Read() const
{
    return TryRead().value_or(IniText());
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view otherwise) const
{
    // A key that is there with an empty value gives the empty text, not `otherwise`. Callers that
    // need several values from one state of the file should take them from a single Read.
    return Read().Find(section, key).value_or(std::string(otherwise));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int otherwise) const
{
    const std::string value = GetString(section, key);
    return value.empty() ? otherwise : LeadingNumber(value);
}

std::error_code IniFile::TryEdit(const std::function<void(IniText&)>& change) const
{
    // Without a path or a name there is nowhere that the changes were meant to go. A file with a name that leads
    // nowhere here is told of as any other.
    if (path_.empty() && name_.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::error_code error;
    if (path_.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    } else {
        // Every edit reads, changes and writes under the one lock of the file's directory, so that two programs that
        // edit the file at once cannot lose each other's changes.
        const DirectoryLock lock(path_.parent_path());
        // Loaded only once the lock is held, as an earlier copy could lack another program's edit
        // and saving would undo it.
        const auto before = Load(path_);
        if (!before) {
            error = std::make_error_code(std::errc::io_error);
        } else if (!before->exact) {
            // Saving would turn what the code page lacks into '?'.
            error = std::make_error_code(std::errc::illegal_byte_sequence);
        } else {
            IniText text(before->text);
            change(text);
            const std::string after = text.Content();
            // An edit that changes nothing writes nothing, so it succeeds even on a file with
            // ReadOnly access. The leftover of a killed save is still cleared, as a save would
            // have done.
            if (after != before->text)
                error = TrySaveFile(path_, Encode(after, before->encoding), access_);
            else
                RemoveUnfinishedSave(path_);
        }
    }
    // The handler may show a box, which must not hold the other programs' edits.
    if (error && !quiet_ && UnsavedIniHandler())
        UnsavedIniHandler()(*this, error);
    return error;
}

bool IniFile::Edit(const std::function<void(IniText&)>& change) const
{
    // An error code is true when it holds an error, so success is its negation.
    return !TryEdit(change);
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    // The arguments are captured by reference, which holds because TryEdit runs the change before
    // it returns.
    return Edit([&](IniText& text) { text.Set(section, key, value); });
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int value) const
{
    return WriteString(section, key, std::to_string(value));
}

void OnUnsavedIni(std::function<void(const IniFile& file, std::error_code error)> handler)
{
    // Replaces the handler set before; an empty function turns the reports off.
    UnsavedIniHandler() = std::move(handler);
}

} // namespace base
