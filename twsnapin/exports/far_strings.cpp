/*
 * Puts the C string functions behind a flat interface of raw pointers and 16-bit numbers. Most
 * pointers first pass through Text, Head or OrEmpty, so that the work is done on a real text even
 * where the caller gave null. The reading functions then hand over to the C library or the twnet
 * and base helpers. The writing ones change the caller's buffer directly, and the caller must have
 * made it large enough.
 */
#include "twsnapin/exports/far_strings.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/util/characters.h"
#include "twsnapin/util/far_memory.h"
#include "twsnapin/util/string_helpers.h"

#include <algorithm>
#include <cstring>

using namespace twnet::exports;

namespace {

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

/// At most `count` characters of a text that need not be terminated.
std::string_view Head(const char* text, std::size_t count)
{
    return text ? std::string_view(text, ::strnlen(text, count)) : "";
}

char* Append(char* destination, std::string_view text)
{
    // The limit given to Put is just the added text and its NUL, so it does not guard the buffer:
    // that much room must already follow the present text.
    if (destination)
        Put(destination + std::strlen(destination), text.size() + 1, text);
    return destination;
}

int16_t CompareBytes(std::string_view a, std::string_view b)
{
    // compare may give any int; clamping keeps its sign and fits the result type. "ab" against
    // "abc" gives -1, equal texts 0.
    return std::clamp(a.compare(b), -1, 1);
}

} // namespace

char* TWANSINEXT(const char* position)
{
    return const_cast<char*>(twnet::NWANSINEXT(position));
}

uint16_t TWFSTRLEN(const char* text)
{
    return Text(text).size();
}

char* TWFSTRCPY(char* destination, const char* source)
{
    return source ? Put(destination, std::strlen(source) + 1, source) : NoText();
}

char* TWFSTRNCPY(char* destination, const char* source, uint16_t count)
{
    if (destination) {
        // Exactly `count` bytes are written, as by strncpy. With a count of 5, "abc" is followed
        // by two NULs, while "abcdef" gives "abcde" without a NUL.
        std::string padded(Head(source, count));
        padded.resize(count);
        padded.copy(destination, count);
    }
    return destination;
}

char* TWFSTRCAT(char* destination, const char* source)
{
    return Append(destination, Text(source));
}

char* TWFSTRNCAT(char* destination, const char* source, uint16_t count)
{
    return Append(destination, Head(source, count));
}

char* TWFSTRDUP(const char* text)
{
    return text ? twnet::FarCopy(text) : nullptr;
}

int16_t TWFSTRCMP(const char* a, const char* b)
{
    return base::Compare(Text(a), Text(b));
}

int16_t TWFSTRICMP(const char* a, const char* b)
{
    return base::CompareIgnoringCase(Text(a), Text(b));
}

int16_t TWFSTRNCMP(const char* a, const char* b, uint16_t count)
{
    return CompareBytes(Head(a, count), Head(b, count));
}

int16_t TWFSTRNICMP(const char* a, const char* b, uint16_t count)
{
    return CompareBytes(twnet::TWFSTRLWR(Head(a, count)), twnet::TWFSTRLWR(Head(b, count)));
}

uint16_t TWFSTRSPN(const char* text, const char* set)
{
    return std::strspn(OrEmpty(text), OrEmpty(set));
}

uint16_t TWFSTRCSPN(const char* text, const char* set)
{
    return std::strcspn(OrEmpty(text), OrEmpty(set));
}

char* TWFSTRCHR(const char* text, int16_t character)
{
    return text ? const_cast<char*>(std::strchr(text, character)) : nullptr;
}

char* TWFSTRRCHR(const char* text, int16_t character)
{
    return text ? const_cast<char*>(std::strrchr(text, character)) : nullptr;
}

char* TWFSTRPBRK(const char* text, const char* set)
{
    return text ? const_cast<char*>(std::strpbrk(text, OrEmpty(set))) : nullptr;
}

char* TWFSTRSTR(const char* text, const char* sought)
{
    // A null `sought` counts as empty, and strstr finds an empty text at once, so `text` itself
    // comes back.
    return text ? const_cast<char*>(std::strstr(text, OrEmpty(sought))) : nullptr;
}

char* TWFSTRTOK(char* text, const char* delimiters)
{
    static char* position = nullptr;
    // A null text continues from the stored position; before a first text there is none, and
    // strtok_r must not run. Tokens are cut by writing NULs into the text, which must outlive the
    // whole walk.
    return text || position ? ::strtok_r(text, OrEmpty(delimiters), &position) : nullptr;
}

char* TWFSTRUPR(char* text)
{
    *InPlace(text) = twnet::TWFSTRUPR(Text(text));
    return text;
}

char* TWFSTRLWR(char* text)
{
    *InPlace(text) = twnet::TWFSTRLWR(Text(text));
    return text;
}

char* TWFSTRREV(char* text)
{
    std::reverse(text, text + Text(text).size());
    return text;
}

char* TWFSTRSET(char* text, int16_t character)
{
    std::fill_n(text, Text(text).size(), static_cast<char>(character));
    return text;
}

char* TWFSTRNSET(char* text, int16_t character, uint16_t count)
{
    // Head stops at the NUL, so a short text does not grow: "abc" with a count of 5 has three
    // characters replaced.
    std::fill_n(text, Head(text, count).size(), static_cast<char>(character));
    return text;
}
