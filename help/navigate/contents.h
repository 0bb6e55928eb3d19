#pragma once

#include "help/text_file/text_file.h"

#include <span>
#include <vector>

namespace navigate {

/// The fixed lines of TWTEXT.NAV.
enum NavLine {
    kTitle,
    kHelpFile,
    kViewerCaption,
    kContentsTopic,
    kPanelCaption,
    kFileMenu,
    kExitItem,
    kOptionsMenu,
    kExpandAllItem,
    kCollapseAllItem,
    kHelpMenu,
    kAboutItem,
    kContentsHint,
    kSearchHint,
    kBackHint,
    kExitHint,
    kVersion,
    kCopyright,
    kComments,
    kOkCaption,
};

struct ContentsEntry {
    int level; ///< its leading tabs
    QString text;
};

/// The lines between the two markers; without an end marker, all after the first.
std::vector<ContentsEntry> ReadContents(const help::TextFile& file);

/// Links each entry of the contents, by its position, to a help topic. A row is "Nil" or "<name> <context>".
class TopicMap {
public:
    /// That of the product's help file.
    static TopicMap BuiltIn();
    explicit TopicMap(std::span<const char* const> rows) : rows_(rows) {}

    /// Empty for a "Nil" row, and past the last.
    std::optional<std::uint32_t> Context(int row) const;
    /// Row 0 is a heading and is not searched.
    std::optional<int> FindRow(std::string_view topic) const;

private:
    std::span<const char* const> rows_;
};

} // namespace navigate
