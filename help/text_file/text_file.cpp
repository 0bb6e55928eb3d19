/*
 * Splits a text into lines that end in LF or CRLF.
 */
#include "help/text_file/text_file.h"

#include "platform/base/text.h"

namespace help {

std::optional<TextFile> TextFile::Load(const base::HostPath& path)
{
    const auto content = base::LoadFile(path);
    return content ? std::optional(TextFile(*content)) : std::nullopt;
}

TextFile::TextFile(std::string_view content) : lines_(base::ToQString(content).remove(u'\r').split(u'\n'))
{
    // A final newline leaves an empty last piece, which is no line.
    if (lines_.back().isEmpty())
        lines_.removeLast();
}

} // namespace help
