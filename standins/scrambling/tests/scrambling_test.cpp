/*
 * Checks that scrambling undoes itself, cuts at 49 bytes, and takes its table from the
 * workstation's setting or refuses it.
 */
#include "standins/scrambling/scrambling.h"

#include "platform/dos/profile.h"
#include "testing/core/site_test.h"

namespace scrambling {
namespace {

using namespace std::string_literals;

class Scrambling : public twtest::SiteTest {
protected:
    static void SetTable(const std::string& digits)
    {
        ASSERT_TRUE(dos::Profile("TARNWELL.INI").WriteString("Passwords", "ScrambleTable", digits));
    }
};

TEST_F(Scrambling, TheDefaultTableIsFixedAndUndoesItself)
{
    EXPECT_EQ(ScramblePassword("DEMO"), "\x87\xE0\xD3\xBE");
    EXPECT_EQ(ScramblePassword(ScramblePassword(std::string(60, 'X')).value()), std::string(49, 'X'));
}

TEST_F(Scrambling, TheSettingReplacesTheTableAndMustBeOne)
{
    SetTable(std::string(98, '4'));
    // 98 digits make 49 bytes of 0x44, so E (0x45) becomes 1 and D (0x44) becomes 0. The s suffix
    // keeps that NUL in the expected text.
    EXPECT_EQ(ScramblePassword("EDE"), "\1\0\1"s);
    // 48 bytes are one too few, 99 digits leave half a byte, and G is no hexadecimal digit.
    for (const std::string& wrong : {std::string(96, '4'), std::string(99, '4'), std::string(98, 'G')}) {
        SetTable(wrong);
        EXPECT_EQ(ScramblePassword("EDE"), std::nullopt) << wrong;
    }
}

} // namespace
} // namespace scrambling
