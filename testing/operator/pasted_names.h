#pragma once

// Names as an operator pastes them, for the fields whose text goes into a record or a request.

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace twtest {

struct PastedName {
    const char* what;
    QString pasted;
    /// What the field shows, and the record or request holds after OK; nothing when the dialog refuses the name.
    std::optional<std::string> stored;
    /// How the refusal names the character.
    QString refused;
    bool doubleByte = false;
};

/// For a field in which `limit` characters can be typed: a plain name, one at the limit and one past it, which is
/// cut; a control character, a tab and characters that the code page lacks, which are refused; and double-byte
/// names on a double-byte system, where a character of Windows-1252 can be the one that is lacking.
std::vector<PastedName> PastedNames(int limit);

} // namespace twtest
