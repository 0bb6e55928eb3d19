#pragma once

// Small helpers for file names and what the operator types.

#include <initializer_list>
#include <string>
#include <string_view>

namespace twnet {

/// These two change the letters a to z only, unlike base::ToUpper and base::ToLower.
std::string TWFSTRUPR(std::string_view text);
std::string TWFSTRLWR(std::string_view text);

/// Whether the text is one of the words, in any case.
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words);

/// Compares the extensions, each from the last dot of its name. Without two of them the answer is the other way
/// round: 1 when neither name has one, 0 when only one has.
int LSTRCMPTOEXT(std::string_view a, std::string_view b);

bool ISLASTCHAR(std::string_view text, char character);
void REPLACELASTCHAR(std::string& text, char character);
/// Blanks only, not tabs.
void REMOVERIGHTSPACES(std::string& text);

/// Whether the text is empty or holds a character of the set.
bool ILLEGALCHARACTERS(std::string_view text, std::string_view set);
/// Whether there was a character of the set to replace.
bool REPLACEILLEGALCHARACTERS(std::string& text, std::string_view set, char replacement);

} // namespace twnet
