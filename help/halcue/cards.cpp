/*
 * Finds a card by its id line and builds a Card from the lines that follow.
 */
#include "help/halcue/cards.h"

namespace halcue {

std::optional<int> FindCard(const help::TextFile& file, const QString& id)
{
    const int line = id.isEmpty() ? -1 : file.Find(id, kFirstCard);
    return line < 0 ? std::nullopt : std::optional(line);
}

Card LoadCard(const help::TextFile& file, int line)
{
    const auto orNone = [&](int field) {
        return line + field < file.Count() ? file.Line(line + field) : QString(kNone);
    };
    // The file holds link ids bare but card ids in brackets, so the brackets make them comparable.
    // A missing line becomes "[Nil]", which equals kNoId.
    const auto id = [&](int field) -> QString { return '[' + orNone(field) + ']'; };
    return {.id = file.Line(line),
            .next = id(1),
            .previous = id(2),
            .links = {{{id(3), orNone(7)}, {id(4), orNone(8)}}},
            .title = file.Line(line + 5),
            .text = file.Line(line + 6),
            .picture = orNone(9)};
}

} // namespace halcue
