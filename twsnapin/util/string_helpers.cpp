#include "twsnapin/util/string_helpers.h"

#include "platform/base/text.h"
#include "twsnapin/util/characters.h"

#include <algorithm>

namespace twnet {
namespace {

constexpr int kLetters = 26;

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        if (text[at] >= fromA && text[at] < fromA + kLetters)
            shifted[at] = static_cast<char>(text[at] - fromA + toA);
    }
    return shifted;
}

} // namespace

std::string TWFSTRUPR(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string TWFSTRLWR(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return base::EqualsIgnoringCase(text, word); });
}

int LSTRCMPTOEXT(std::string_view a, std::string_view b)
{
    const std::size_t dotA = FindLast(a, ".");
    const std::size_t dotB = FindLast(b, ".");
    if (dotA == kNowhere || dotB == kNowhere)
        return dotA == dotB ? 1 : 0;
    return base::Compare(a.substr(dotA), b.substr(dotB));
}

bool ISLASTCHAR(std::string_view text, char character)
{
    const std::size_t last = FindLast(text, {&character, 1});
    return last != kNowhere && NextCharacter(text, last) == text.size();
}

void REPLACELASTCHAR(std::string& text, char character)
{
    if (!text.empty())
        text.back() = character;
}

void REMOVERIGHTSPACES(std::string& text)
{
    while (text.ends_with(' '))
        text.pop_back();
}

bool ILLEGALCHARACTERS(std::string_view text, std::string_view set)
{
    return text.empty() || FindFirst(text, set) != kNowhere;
}

bool REPLACEILLEGALCHARACTERS(std::string& text, std::string_view set, char replacement)
{
    const std::string before = text;
    const std::size_t first = FindFirst(before, set);
    for (std::size_t at = first; at != kNowhere; at = FindFirst(before, set, NextCharacter(before, at)))
        text[at] = replacement;
    return first != kNowhere;
}

} // namespace twnet
