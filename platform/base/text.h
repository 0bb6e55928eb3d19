#pragma once

// Text outside windows is a std::string of bytes in the code page, Windows-1252 or on a double-byte system Shift-JIS
// (code page 932); text in windows is a QString.

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base {

/// `ToBytes` gives back every byte, also one that is no character of the code page.
QString ToQString(std::string_view bytes);
/// A character that the code page lacks becomes '?'.
std::string ToBytes(QStringView text);
/// Each byte as its character in Windows-1252, whatever the code page: for names that this machine keeps, such as
/// those of files, which must not change with the double-byte switch.
QString FromWindows1252(std::string_view bytes);
std::string ToWindows1252(QStringView text);
/// The first character that bytes would not show as it is shown in a window: a control character, or one that the
/// code page lacks. Nothing when there is none.
std::optional<char32_t> FindUnstorableCharacter(QStringView text);
/// From the character set of DOS and NetWare (code page 850). A double-byte system has only one set.
std::string OemToAnsi(std::string_view oem);

/// Whether the workstation counts as a double-byte (Japanese) system, which changes fonts and how strings are
/// walked. Off unless TARNWELL_DOUBLE_BYTE is 1.
bool IsDoubleByteSystem();
void SetDoubleByteSystem(bool on);
/// Whether the byte opens a two-byte Shift-JIS character; never on a single-byte system.
bool IsLeadByte(char byte);

char ToUpper(char byte);
char ToLower(char byte);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// The suite's one text order, the same in every locale: blanks and punctuation, then digits, then letters.
/// Case only breaks ties, lower case first. The result is -1, 0 or 1.
int Compare(std::string_view a, std::string_view b);
int CompareIgnoringCase(std::string_view a, std::string_view b);
int CompareText(QStringView a, QStringView b);
int CompareTextIgnoringCase(QStringView a, QStringView b);

/// Without the blanks and tabs at both ends.
std::string_view Trim(std::string_view text);

/// The number that the text begins with, after any blanks; 0 when there is none. Saturates at 32 bits.
int LeadingNumber(std::string_view text);

/// Copies as much of the text as fits before a terminating NUL; returns the number of characters copied.
std::size_t CopyText(std::span<char> buffer, std::string_view text);

} // namespace base
