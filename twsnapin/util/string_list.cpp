#include "twsnapin/util/string_list.h"

#include "twsnapin/util/characters.h"

#include <algorithm>
#include <cstring>

namespace twnet {

std::string PackStringList(const StringList& list)
{
    std::string packed = EXPANDNULLINSTRINGLIST(list, std::string(1, '\0'));
    packed.append(list.empty() ? 2 : 1, '\0');
    return packed;
}

StringList UnpackStringList(const char* packed, std::size_t limit)
{
    StringList list;
    for (std::size_t at = 0; packed && at < limit && packed[at] != '\0'; at += list.back().size() + 1)
        list.emplace_back(packed + at,
                          limit == kNowhere ? std::strlen(packed + at) : ::strnlen(packed + at, limit - at));
    return list;
}

bool ADDTOSTRINGLIST(StringList& list, std::string_view text, std::size_t bufferSize)
{
    const bool fits =
        list.empty() ? text.size() + 2 <= bufferSize : GETSIZEOFSTRINGLIST(list) + text.size() + 1 < bufferSize;
    if (fits)
        EXPANDSTRINGLIST(list, text);
    return fits;
}

void EXPANDSTRINGLIST(StringList& list, std::string_view text)
{
    if (!text.empty())
        list.emplace_back(text);
}

StringList MAKESTRINGLISTFROMSTRING(StringList list, std::string_view text, std::string_view delimiters)
{
    for (std::size_t end; (end = FindFirst(text, delimiters)) != kNowhere; text.remove_prefix(end + 1))
        EXPANDSTRINGLIST(list, text.substr(0, end));
    EXPANDSTRINGLIST(list, text);
    return list;
}

std::optional<std::string> GETFROMSTRINGLIST(const StringList& list, int number)
{
    if (number < 1 || number > GETCOUNTFROMSTRINGLIST(list))
        return std::nullopt;
    return list[number - 1];
}

int FINDSTRINGINSTRINGLIST(const StringList& list, std::string_view text)
{
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

int GETCOUNTFROMSTRINGLIST(const StringList& list)
{
    return static_cast<int>(list.size());
}

std::size_t GETSIZEOFSTRINGLIST(const StringList& list, std::size_t count)
{
    if (count == 0)
        return PackStringList(list).size();
    return PackStringList({list.begin(), list.begin() + std::min(count, list.size())}).size() - 1;
}

std::string EXPANDNULLINSTRINGLIST(const StringList& list, std::string_view separator)
{
    std::string joined;
    for (const std::string& entry : list)
        joined.append(entry).append(separator);
    return joined;
}

} // namespace twnet
