/*
 * Reads, replaces and compares the tab-separated cells of a row. CellOf and WithCell both find a
 * cell through CellStart, and CompareRows orders two rows by keys prepared beforehand as SortKey,
 * so no text is parsed for numbers during a comparison.
 */
#include "twstatus/controls/lists/col_row.h"

#include "platform/base/text.h"

#include <limits>

namespace twstatus {
namespace {

constexpr QChar kTab = u'\t';

/// Saturates at 64 bits.
std::int64_t LeadingInteger(QStringView text)
{
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    while (text.startsWith(u' '))
        text = text.mid(1);
    const bool negative = text.startsWith(u'-');
    std::int64_t value = 0;
    // Stops at the first character that is not a digit: " -12 MB" gives -12, and text without a
    // leading number gives 0.
    for (const QChar character : text.mid(negative || text.startsWith(u'+') ? 1 : 0)) {
        const int digit = character.unicode() - u'0';
        if (digit < 0 || digit > 9)
            break;
        // Tested before multiplying, so the value cannot overflow; once at the limit it stays
        // there while digits follow.
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

int CompareKeys(const SortKey& a, const SortKey& b, KeyRule rule)
{
    const int ascending = rule.type == ColumnType::Number ? (a.number > b.number) - (a.number < b.number)
                                                          : base::CompareText(a.text, b.text);
    return rule.order == SortOrder::Ascending ? ascending : -ascending;
}

std::optional<qsizetype> CellStart(QStringView text, int column)
{
    qsizetype start = 0;
    for (int skipped = 0; skipped < column; ++skipped) {
        // A missing tab gives -1 + 1 = 0. In "a\tb" column 1 starts at 2 and column 2 does not
        // exist.
        start = text.indexOf(kTab, start) + 1;
        if (start == 0)
            return std::nullopt;
    }
    return start;
}

} // namespace

SortKey::SortKey(QStringView cell) : text(cell.toString()), number(LeadingInteger(cell)) {}

int CompareRows(const CJSColRow& a, const CJSColRow& b, const SortRules& rules)
{
    const int order = CompareKeys(a.primary, b.primary, rules.primary);
    return order != 0 ? order : CompareKeys(a.secondary, b.secondary, rules.secondary);
}

QStringView CellOf(QStringView text, int column)
{
    const auto start = CellStart(text, column);
    if (column < 0 || !start)
        return {};
    const qsizetype end = text.indexOf(kTab, *start);
    // The result points into the given text, which must outlive it.
    return text.sliced(*start, (end < 0 ? text.size() : end) - *start);
}

std::optional<QString> WithCell(const QString& text, int column, int columnCount, const QString& cell)
{
    const auto start = CellStart(text, column);
    if (text.isEmpty() || !start)
        return std::nullopt;
    // The last cell runs to the end, tabs included: in "a\tb\tc", column 1 of 2 set to "x" gives
    // "a\tx". An earlier cell must end in a tab.
    const qsizetype end = column == columnCount - 1 ? text.size() : text.indexOf(kTab, *start);
    if (end < 0)
        return std::nullopt;
    return text.left(*start) + cell + text.mid(end);
}

} // namespace twstatus
