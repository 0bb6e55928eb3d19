#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace helpview {

/// The context of the contents page, which every book has.
constexpr std::uint32_t kContentsContext = 1;

struct Topic {
    QString title;
    int level = 0;                       ///< 0 for a chapter
    std::vector<std::uint32_t> contexts; ///< none for a mere heading
    QString text;                        ///< Markdown

    /// The name by which the navigator knows the topic: "HELP_Getting_Started".
    QString Name() const;
};

/// A help file: Markdown that opens with "% Title" and a few words for the contents page. Each heading starts a
/// topic and ends with its context numbers, "## Erase {369 371}"; a link's target is such a number.
class HelpBook {
public:
    /// The suite's help file of that name; empty when there is none.
    static std::optional<HelpBook> Load(std::string_view file);
    explicit HelpBook(const QString& source);

    const QString& Title() const { return title_; }
    const std::vector<Topic>& Topics() const { return topics_; }
    const Topic& Contents() const { return contents_; }
    /// Null for an unknown context.
    const Topic* Find(std::uint32_t context) const;
    /// The topics that hold the keyword, those that have it in their title first.
    std::vector<const Topic*> Search(const QString& keyword) const;

private:
    QString title_;
    Topic contents_{.title = "Contents", .contexts = {kContentsContext}};
    std::vector<Topic> topics_;
};

} // namespace helpview
