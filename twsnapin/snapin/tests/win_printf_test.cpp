#include "twsnapin/snapin/win_printf.h"

#include "testing/operator/operator_test.h"

namespace twsnapin {
namespace {

using Messages = twtest::OperatorTest;

TEST_F(Messages, WinPrintfShowsItsMessageAndGivesTheAnswer)
{
    auto answer = ui::Answer::Cancel;
    user.Act(nullptr, [&] { answer = WinPrintf(nullptr, std::nullopt, ui::Box::YesNo, "Retry %s (%x)?", "FS1", -601); },
             {twtest::Box("Retry FS1 (fda7)?", ui::Answer::No)});
    EXPECT_EQ(answer, ui::Answer::No);
}

} // namespace
} // namespace twsnapin
