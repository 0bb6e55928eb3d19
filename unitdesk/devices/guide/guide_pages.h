#pragma once

// The pages of the picture guide, and how they lead to each other.

#include "unitdesk/shell/support/res_library.h"

#include <optional>

namespace unitdesk {

/// In place of a page: the guide closes.
constexpr int kCloseGuide = 0;
constexpr int kFirstGuidePage = 324;

struct GuideChoice {
    int nextPage;
    /// Null where Next has only one way to go.
    const char* label = nullptr;
};

struct GuidePageInfo {
    int page;
    /// Its place among the first page's choices.
    int topic;
    std::optional<Bitmap> picture;
    int back;
    std::vector<GuideChoice> next;
    const char* text;
};

/// Throws std::out_of_range for a page that does not exist.
const GuidePageInfo& FindGuidePage(int page);

} // namespace unitdesk
