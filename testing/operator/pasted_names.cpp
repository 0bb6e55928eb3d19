/*
 * Builds a table of pasted names in which each row holds either the bytes to be stored or the
 * words that refuse the name.
 */
#include "testing/operator/pasted_names.h"

namespace twtest {

std::vector<PastedName> PastedNames(int limit)
{
    const auto repeated = [](std::string_view text, int times) {
        std::string result;
        for (int time = 0; time < times; ++time)
            result += text;
        return result;
    };
    // With a limit of 8, nine P are stored as eight, and eight double-byte characters, 16 bytes,
    // as four. An odd limit of 7 gives three, since half a character is never kept.
    return {
        {"plain", "WEEK1", "WEEK1"},
        {"at the limit", QString(limit, u'N'), repeated("N", limit)},
        {"past the limit", QString(limit + 1, u'P'), repeated("P", limit)},
        {"a control character",
         "A\x01"
         "B",
         {},
         "the control character 0x01"},
        {"a tab", "A\tB", {}, "a tab"},
        {"outside the code page", "日本ÉΩ😀", {}, "the character “日” (U+65E5)"},
        {"an emoji", "A😀", {}, "the character “😀” (U+1F600)"},
        {"double-byte", "日本", "\x93\xFA\x96\x7B", {}, true},
        // The limit counts bytes.
        {"double-byte past the limit", QString(limit, u'日'), repeated("\x93\xFA", limit / 2), {}, true},
        {"outside the double-byte code page", "ÉA", {}, "the character “É” (U+00C9)", true},
    };
}

} // namespace twtest
