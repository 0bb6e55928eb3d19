#include "twsnapin/util/characters.h"

#include "platform/base/text.h"

namespace twnet {

const char* NWANSINEXT(const char* position)
{
    if (!position)
        return nullptr;
    return position + (base::IsLeadByte(position[0]) && position[1] != '\0' ? 2 : 1);
}

std::size_t NextCharacter(std::string_view text, std::size_t offset)
{
    return offset + (offset + 1 < text.size() && base::IsLeadByte(text[offset]) ? 2 : 1);
}

std::size_t FindFirst(std::string_view text, std::string_view set, std::size_t from)
{
    for (std::size_t at = from; at < text.size(); at = NextCharacter(text, at)) {
        if (set.find(text[at]) != kNowhere)
            return at;
    }
    return kNowhere;
}

std::size_t FindLast(std::string_view text, std::string_view set)
{
    std::size_t last = kNowhere;
    for (std::size_t at = FindFirst(text, set); at != kNowhere; at = FindFirst(text, set, NextCharacter(text, at)))
        last = at;
    return last;
}

} // namespace twnet
