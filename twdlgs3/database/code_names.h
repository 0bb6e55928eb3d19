#pragma once

// The texts of TWRES3 that follow each other as the codes of a record's field do.

#include "common/records/result.h"
#include "standins/resources/twres3/twres3.h"

namespace twdlgs3 {

/// The text that lies `code` places behind `first`; empty when there is none.
template <class Code>
QString CodeName(ui::Id first, Code code)
{
    return twres3::TWLOADSTRING(static_cast<int>(first) + static_cast<int>(code));
}

/// The same, but empty for a code whose text would lie behind `last`.
template <class Code>
QString CodeName(twres3::Text first, twres3::Text last, Code code)
{
    return static_cast<int>(code) <= static_cast<int>(last) - static_cast<int>(first) ? CodeName(first, code) : "";
}

inline QString ResultName(records::Result result)
{
    return CodeName(twres3::Text::ResultUnknown, twres3::Text::ResultCrashed, result.Code());
}

/// What an error number of the tape server means.
inline QString TapeErrorName(std::uint16_t number)
{
    constexpr int kTapeErrorTexts = 12000;
    return CodeName(kTapeErrorTexts, number);
}

} // namespace twdlgs3
