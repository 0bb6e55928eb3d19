#include "standins/site/builder.h"
#include "testing/operator/operator_test.h"
#include "unitdesk/shell/support/decimal_strings.h"
#include "unitdesk/shell/support/exchange.h"
#include "unitdesk/shell/support/intl.h"

using namespace unitdesk;

namespace {

using Formatting = twtest::OperatorTest;

TEST(DecimalStrings, Add)
{
    using enum DecimalSum;
    const std::string nines(32, '9');
    const struct {
        std::string a, b;
        DecimalSum outcome;
        std::string sum;
    } cases[] = {
        {"999", "1", Done, "1000"},
        {"1", "0041", Done, "0042"},
        {"", "A7", Done, "A7"},
        {"", "", Done, "before"},
        {"12A", "1", NotANumber, "before"},
        {nines, "1", Done, "1" + std::string(32, '0')},
        {"1", nines + "9", TooLong, "before"},
    };
    for (const auto& [a, b, outcome, sum] : cases) {
        std::string result = "before";
        EXPECT_EQ(AddDecimalStrings(a.c_str(), b.c_str(), result), outcome) << a << '+' << b;
        EXPECT_EQ(result, sum);
    }
    std::string result;
    EXPECT_EQ(AddDecimalStrings(nullptr, "1", result), NotANumber);
}

TEST(DecimalStrings, TheLongerIsTheGreater)
{
    EXPECT_EQ(CompareDecimalStrings("010", "99"), 1);
    EXPECT_EQ(CompareDecimalStrings("09", "10"), -1);
    EXPECT_EQ(CompareDecimalStrings("", "0"), -1);
    EXPECT_EQ(CompareDecimalStrings("42", "42"), 0);
}

TEST_F(Formatting, DatesAndTimesFollowTheWorkstation)
{
    const struct {
        const char *settings, *date, *afternoon, *midnight, *forced;
    } cases[] = {
        {"sShortDate=MM/dd/yyyy\niTime=0", "03/05/97", " 1:05:09 PM", "12:05 AM", "13:05"},
        {"iDate=1\nsDate=.-\niTLZero=1\nsTime=.", "05.03.97", "13.05.09", "00.05", "13.05"},
        {"iDate=2\niTime=2\niTLZero=1\ns2359=nachm", "97/03/05", "01:05:09 na", "12:05 AM", "13:05"},
        {"", " 3/05/97", "13:05:09", " 0:05", "13:05"},
    };
    for (const auto& [settings, date, afternoon, midnight, forced] : cases) {
        site::AddLocalFile("C:\\WINDOWS\\WIN.INI", std::string("[intl]\n") + settings);
        ReadIntlSettings();
        EXPECT_EQ(FormatDate(1997, 3, 5), date);
        EXPECT_EQ(FormatTime(13, 5, 9), afternoon);
        EXPECT_EQ(FormatTime(0, 5, -1), midnight);
        EXPECT_EQ(FormatTime(13, 5, 60), forced);
    }
}

TEST_F(Formatting, ADateFieldExchangesPackedDates)
{
    ui::DateField field;
    std::uint32_t date = (23 * 512 + 3 * 32 + 1) << 16;
    DdxDateControl(Exchange::Load, field, date);
    std::uint32_t saved = 0;
    DdxDateControl(Exchange::Load, field, saved);
    EXPECT_EQ(field.Date(), QDate(2003, 3, 1));
    DdxDateControl(Exchange::Save, field, saved);
    EXPECT_EQ(saved, date);

    field.SetDate(QDate(1979, 12, 31));
    DdxDateControl(Exchange::Save, field, saved);
    EXPECT_EQ(saved, 0u);
}

} // namespace
