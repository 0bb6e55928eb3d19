#include "twsnapin/exports/string_lists.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/far_memory.h"
#include "twsnapin/util/string_helpers.h"

using namespace twnet::exports;
using twnet::UnpackStringList;

void* FarFree(void* block)
{
    return twnet::FarFree(block);
}

char* NWANSINEXT(const char* position)
{
    return const_cast<char*>(twnet::NWANSINEXT(position));
}

int16_t ADDTOSTRINGLIST(char* buffer, const char* text, uint16_t size)
{
    twnet::StringList list = UnpackStringList(buffer, size);
    if (!buffer || !text || !twnet::ADDTOSTRINGLIST(list, text, size))
        return 0;
    twnet::PackStringList(list).copy(buffer, size);
    return 1;
}

int16_t GETFROMSTRINGLIST(const char* list, char* out, int16_t number)
{
    const auto entry = twnet::GETFROMSTRINGLIST(UnpackStringList(list), number);
    return out && entry && Put(out, entry->size() + 1, *entry);
}

int16_t FINDSTRINGINSTRINGLIST(const char* list, const char* text)
{
    return twnet::FINDSTRINGINSTRINGLIST(UnpackStringList(list), Text(text));
}

int16_t GETCOUNTFROMSTRINGLIST(const char* list)
{
    return twnet::GETCOUNTFROMSTRINGLIST(UnpackStringList(list));
}

uint16_t GETSIZEOFSTRINGLIST(const char* list, uint16_t count)
{
    return twnet::GETSIZEOFSTRINGLIST(UnpackStringList(list), count);
}

int16_t REPLACECHARINSTRINGLIST(char* list, int16_t from, int16_t to)
{
    if (!list)
        return 1;
    const char sought = static_cast<char>(from);
    const char replacement = static_cast<char>(to);
    if (sought != '\0') {
        twnet::REPLACEILLEGALCHARACTERS(*InPlace(list), {&sought, 1}, replacement);
    } else {
        const std::string joined = twnet::EXPANDNULLINSTRINGLIST(UnpackStringList(list), {&replacement, 1});
        joined.copy(list, joined.size());
    }
    return 1;
}

char* EXPANDNULLINSTRINGLIST(const char* list, const char* separator)
{
    return twnet::FarCopy(twnet::EXPANDNULLINSTRINGLIST(UnpackStringList(list), Text(separator)));
}

char* EXPANDSTRINGLIST(char* list, const char* text)
{
    return AppendToFarList(list, {std::string(Text(text))});
}

char* MAKESTRINGLISTFROMSTRING(char* list, char* text, const char* delimiters)
{
    if (!text || !delimiters)
        return nullptr;
    const twnet::StringList parts = twnet::MAKESTRINGLISTFROMSTRING({}, text, delimiters);
    twnet::REPLACEILLEGALCHARACTERS(*InPlace(text), delimiters, '\0');
    return AppendToFarList(list, parts);
}
