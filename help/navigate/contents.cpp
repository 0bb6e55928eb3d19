/*
 * Reads the outline between two markers of the text file and finds the help context of an entry by
 * its position. Entries and map rows must keep the same order, since one line more in either
 * shifts all that follow.
 */
#include "help/navigate/contents.h"

#include "platform/base/text.h"

namespace navigate {

std::vector<ContentsEntry> ReadContents(const help::TextFile& file)
{
    const int start = file.Find("[CONTENTS START]", 1);
    if (start < 0)
        return {};
    // The line after the start marker is an entry whatever it says.
    const int end = file.Find("[CONTENTS END]", start + 2);
    std::vector<ContentsEntry> entries;
    for (int number = start + 1; number < (end < 0 ? file.Count() : end); ++number) {
        const QString line = file.Line(number);
        // The level is the count of leading tabs: two tabs before "Tapes" give level 2 and the
        // text "Tapes".
        const auto level = std::ranges::find_if(line, [](QChar c) { return c != u'\t'; }) - line.begin();
        entries.push_back({static_cast<int>(level), line.sliced(level)});
    }
    return entries;
}

TopicMap TopicMap::BuiltIn()
{
    static constexpr const char* kRows[] = {
#include "help_content/topic_map.inc"
    };
    return TopicMap(kRows);
}

std::optional<std::uint32_t> TopicMap::Context(int row) const
{
    const std::string_view text = row >= 0 && row < std::ssize(rows_) ? rows_[row] : "Nil";
    const auto blank = text.find(' ');
    return blank == text.npos ? std::nullopt : std::optional<std::uint32_t>(base::LeadingNumber(text.substr(blank)));
}

std::optional<int> TopicMap::FindRow(std::string_view topic) const
{
    for (int row = 1; row < std::ssize(rows_); ++row) {
        // The added blank makes the whole name count: "Back" does not match a row "Backup 12".
        if (std::string_view(rows_[row]).starts_with(std::string(topic) + ' '))
            return row;
    }
    return std::nullopt;
}

} // namespace navigate
