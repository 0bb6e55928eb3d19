#pragma once

// The lists in which the utilities hand out names. Entries are never empty and are numbered from 1.
// A C caller sees a list packed: each entry with its NUL, then one more NUL. The empty list is two NULs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twnet {

using StringList = std::vector<std::string>;

/// The packed bytes, with all their NULs.
std::string PackStringList(const StringList& list);
/// Null is the empty list. Reads no more than `limit` bytes.
StringList UnpackStringList(const char* packed, std::size_t limit = std::string_view::npos);

/// Appends the text if the packed list then still fits a buffer of that size. Beyond the first entry, one byte of
/// the buffer always stays free.
bool ADDTOSTRINGLIST(StringList& list, std::string_view text, std::size_t bufferSize);
/// Appends the text unless it is empty.
void EXPANDSTRINGLIST(StringList& list, std::string_view text);
/// The list followed by the parts of the text that lie between delimiters.
StringList MAKESTRINGLISTFROMSTRING(StringList list, std::string_view text, std::string_view delimiters);

std::optional<std::string> GETFROMSTRINGLIST(const StringList& list, int number);
/// The number of the first entry that equals the text, case included; 0 when there is none.
int FINDSTRINGINSTRINGLIST(const StringList& list, std::string_view text);
int GETCOUNTFROMSTRINGLIST(const StringList& list);
/// The packed size of the whole list, or with a count that of its first entries without the final NUL.
std::size_t GETSIZEOFSTRINGLIST(const StringList& list, std::size_t count = 0);

/// The entries joined, each followed by the separator.
std::string EXPANDNULLINSTRINGLIST(const StringList& list, std::string_view separator);

} // namespace twnet
