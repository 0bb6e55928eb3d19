#include "twsnapin/exports/string_helpers.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/string_helpers.h"

using namespace twnet::exports;

int16_t LSTRCMPTOEXT(const char* a, const char* b)
{
    return twnet::LSTRCMPTOEXT(Text(a), Text(b));
}

int16_t ISLASTCHAR(const char* text, int16_t character)
{
    return twnet::ISLASTCHAR(Text(text), static_cast<char>(character));
}

int16_t REPLACELASTCHAR(char* text, int16_t character)
{
    twnet::REPLACELASTCHAR(*InPlace(text), static_cast<char>(character));
    return 0;
}

int16_t REMOVERIGHTSPACES(char* text)
{
    twnet::REMOVERIGHTSPACES(*InPlace(text));
    return 0;
}

int16_t ILLEGALCHARACTERS(const char* text, const char* set)
{
    return twnet::ILLEGALCHARACTERS(Text(text), Text(set));
}

int16_t REPLACEILLEGALCHARACTERS(char* text, const char* set, int16_t replacement)
{
    return twnet::REPLACEILLEGALCHARACTERS(*InPlace(text), Text(set), static_cast<char>(replacement));
}
