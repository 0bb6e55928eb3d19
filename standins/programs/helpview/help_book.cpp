/*
 * Splits a Markdown help file into topics at its headings and finds them again by context number
 * or keyword. The constructor reads the source once, adding each plain line to the latest topic,
 * or to the contents page before the first heading. Only then does it append the list of topics to
 * the contents. Find and Search return pointers into the book, so they last no longer than it
 * does.
 */
#include "standins/programs/helpview/help_book.h"

#include "platform/base/locations.h"
#include "platform/desktop/help.h"

#include <QRegularExpression>

namespace helpview {
namespace {

std::optional<Topic> ParseHeading(const QString& line)
{
    // "## Erase {369 371}" gives level 1, the title "Erase" and contexts 369 and 371. A heading
    // whose braces hold anything but digits and spaces does not match and stays plain text.
    static const QRegularExpression heading(R"(^#(#*) ([^{]+)(?:\{([0-9 ]+)\})?$)");
    const QRegularExpressionMatch match = heading.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Topic topic{.title = match.captured(2).trimmed(), .level = static_cast<int>(match.capturedLength(1))};
    for (const QString& number : match.captured(3).split(u' ', Qt::SkipEmptyParts))
        topic.contexts.push_back(number.toUInt());
    return topic;
}

QString ContentsLine(const Topic& topic)
{
    const QString entry =
        topic.contexts.empty() ? topic.title : QString("[%1](%2)").arg(topic.title).arg(topic.contexts[0]);
    // A chapter becomes a heading between blank lines; level 1 is a list item without indent,
    // level 2 has two spaces.
    return topic.level == 0 ? "\n### " + entry + "\n\n" : QString(2 * (topic.level - 1), u' ') + "- " + entry + '\n';
}

} // namespace

QString Topic::Name() const
{
    return QString("HELP_" + title).replace(u' ', u'_');
}

std::optional<HelpBook> HelpBook::Load(std::string_view file)
{
    const auto source = base::LoadFile(base::DataDirectory() / "help" / (desktop::HelpFileName(file) + ".md"));
    return source ? std::optional(HelpBook(QString::fromStdString(*source))) : std::nullopt;
}

HelpBook::HelpBook(const QString& source)
{
    for (const QString& line : source.split(u'\n')) {
        if (title_.isEmpty() && line.startsWith("% "))
            title_ = line.sliced(2);
        else if (auto topic = ParseHeading(line))
            topics_.push_back(std::move(*topic));
        else
            (topics_.empty() ? contents_ : topics_.back()).text += line + '\n';
    }
    for (const Topic& topic : topics_)
        contents_.text += ContentsLine(topic);
}

const Topic* HelpBook::Find(std::uint32_t context) const
{
    for (const Topic& topic : topics_) {
        if (std::ranges::count(topic.contexts, context) > 0)
            return &topic;
    }
    // Reached only when no topic claims the number, so a topic with the contents context would
    // take precedence.
    return context == kContentsContext ? &contents_ : nullptr;
}

std::vector<const Topic*> HelpBook::Search(const QString& keyword) const
{
    const auto holds = [&](const QString& text) { return text.contains(keyword.trimmed(), Qt::CaseInsensitive); };
    std::vector<const Topic*> found;
    for (const Topic& topic : topics_) {
        // Headings without a context are left out, because the viewer opens a found topic by its
        // first number.
        if (!topic.contexts.empty() && (holds(topic.title) || holds(topic.text)))
            found.push_back(&topic);
    }
    // The partition is stable, so both groups keep the order of the book.
    std::ranges::stable_partition(found, holds, &Topic::title);
    return found;
}

} // namespace helpview
