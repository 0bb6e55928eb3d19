#pragma once

#include "help/text_file/text_file.h"

#include <array>

namespace halcue {

/// The fixed lines of TWTEXT.CUE. Cards of ten lines each follow.
enum CueLine {
    kTitle = 0,
    kCardCaption = 1,
    kHelpFile = 2,
    kIniFile = 3,
    kMenuCaption = 6,
    kSearchCaption = 7,
    kNextCaption = 8,
    kBackCaption = 9,
    kHeadline = 10,
    kSubHeadline = 11,
    kFirstSection = 12, ///< a title and a text for each section
    kStartupCaption = 28,
    kFirstCard = 29,
};

constexpr int kSections = 8;
constexpr int kCardLines = 10;

/// Stands for a link or a picture that a card does not have.
constexpr char kNone[] = "Nil";
// Ids that name no card.
constexpr char kMenuId[] = "[Menu]";
constexpr char kReturnId[] = "[Return]";
constexpr char kNoId[] = "[Nil]";

struct Card {
    struct Link {
        QString id;
        QString text = kNone;
    };

    QString id;
    QString next;
    QString previous;
    std::array<Link, 2> links;
    QString title;
    QString text;
    QString picture = kNone;
};

/// The line that holds the id. The empty id is never found.
std::optional<int> FindCard(const help::TextFile& file, const QString& id);
/// The card that begins at that line. Where the file ends early, it has no links and no picture.
Card LoadCard(const help::TextFile& file, int line);

} // namespace halcue
