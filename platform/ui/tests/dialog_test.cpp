/*
 * Runs real dialogs and a property sheet under a simulated operator and checks what they accept,
 * refuse, focus and return. A test hands the modal call to `user.Do` together with steps that
 * type, click and press keys in the open window, and then examines the outcome and the field
 * values. Message boxes are expected by their text, as an argument of the step that brings them
 * up. The last test turns this round and checks that the operator itself reports dialogs and boxes
 * that do not go as announced.
 */
#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "platform/ui/property_sheet.h"
#include "testing/operator/operator_test.h"

#include <gtest/gtest-spi.h>

using namespace ui;
using twtest::Window;

namespace {

enum Controls { kName = 10, kCount, kDate, kTime, kHelp };

// Has one field of each kind that the tests type into. A test sets `start` before the dialog runs
// to choose what initialising returns, and reads `helpShown` afterwards.
class SampleDialog : public Dialog {
public:
    SampleDialog() : Dialog(500, "Sample")
    {
        SetLayout(this, Column{
                            Note{"Every kind of field, under a note that is long enough to need a second line."},
                            Group{"Medium", Form{"&Name:", name, "&Count:", count}},
                            Form{"&Expires:", Row{date, time, Stretch{}}},
                            Buttons{OkButton(), CancelButton(), HelpButton(kHelp)},
                        });
    }

    TextField* name = Control<TextField>(kName, 4);
    IntegerField* count = Control<IntegerField>(kCount, 0, 20);
    DateField* date = Control<DateField>(kDate);
    TimeField* time = Control<TimeField>(kTime);
    Outcome start = Outcome::Stay;
    int helpShown = 0;

private:
    Outcome OnInitDialog() override { return start; }
    // The count is checked first, and the date only if the count passes, so two bad fields bring
    // up one box. The time is not checked here.
    Outcome OnOK() override { return count->Validate() && date->Validate() ? Outcome::Ok : Outcome::Stay; }
    void RefuseCharacter(const UnstorableText& found) override { Reject(found, "Cannot store %s."); }
    void ShowHelp() override { ++helpShown; }
};

/// A page with a number that nothing but the sheet's base looks at, filled when the page is first shown, and one that
/// cannot be filled in.
class NumberPage final : public PropertyPage {
public:
    // The one id serves both as the page's template id and as the id of its number field, which is
    // how the tests address the field.
    NumberPage(Id numberId, const QString& caption)
        : PropertyPage(numberId, caption), number(Control<IntegerField>(numberId, 0, 9))
    {
        SetLayout(this, Form{"&" + caption + ":", number, "&Off:", off});
        // Stays empty and disabled, to show that such a field does not hold up OK.
        off->setEnabled(false);
    }

    IntegerField* number;
    IntegerField* off = new IntegerField(0, 9);

private:
    // Runs when the page first comes to the front, so a page that is never shown keeps an empty
    // number.
    void OnInitDialog() override { number->SetValue(5); }
};

class SampleSheet final : public PropertySheet {
public:
    SampleSheet() : PropertySheet("Sheet")
    {
        AddButton(OkButton());
        AddButton(CancelButton());
    }
};

class Dialogs : public twtest::OperatorTest {
protected:
    template <class... Then>
    Outcome Run(Then... then)
    {
        Outcome outcome{};
        // The modal call sets `outcome` inside `Do`, so it is read only after `Do` has returned.
        user.Do([&] { outcome = sample.DoModal(); }, then...);
        return outcome;
    }

    SampleDialog sample;
};

TEST_F(Dialogs, ADialogThatRefusesIsNeverShown)
{
    sample.start = Outcome::Cancel;
    // No steps are given, so a dialog that did open would be reported as unexpected and fail the
    // test.
    EXPECT_EQ(Run(), Outcome::Cancel);
}

TEST_F(Dialogs, BadInputKeepsTheDialogOpenOnItsField)
{
    const Outcome outcome = Run([](Window& dialog) {
        // Nothing has filled the count yet. An empty field is refused by its name, while the bad
        // text below gets the message without a name.
        dialog.Ok(twtest::Box("“Count” is empty. Enter a whole number from 0 to 20."));
        dialog.Type(kCount, "2x1");
        // 2023 is not a leap year, so this day does not exist. The date is still bad when the
        // count is refused, and gets its own box only after the count is right.
        dialog.Type(kDate, "2023-02-29");
        dialog.Ok(twtest::Box("Enter a whole number from 0 to 20."));
        EXPECT_TRUE(dialog.HasFocus(kCount));
        // The top of the range from 0 to 20 is itself allowed.
        dialog.Type(kCount, "20");
        dialog.Ok(twtest::BoxWith("year-month-day"));
        // A month of one digit is accepted, and 2024 does have this day.
        dialog.Type(kDate, "2024-2-29");
        dialog.Type(kTime, "9:30");
        dialog.Press(Qt::Key_Return);
    });
    EXPECT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(sample.date->Date(), QDate(2024, 2, 29));
    EXPECT_EQ(sample.time->Time(), QTime(9, 30));
}

TEST_F(Dialogs, AnEmptyNumberIsRefusedByNameWhereverItsPageIs)
{
    enum { kFirst = 20, kSecond, kNeverShown };
    SampleSheet sheet;
    NumberPage* first = sheet.AddPage(std::make_unique<NumberPage>(kFirst, "First"));
    NumberPage* second = sheet.AddPage(std::make_unique<NumberPage>(kSecond, "Second"));
    NumberPage* neverShown = sheet.AddPage(std::make_unique<NumberPage>(kNeverShown, "Never shown"));
    Outcome outcome{};
    user.Do([&] { outcome = sheet.DoModal(); },
            [&](Window& dialog) {
                // A lone minus sign counts as empty too. The page can be left in that state
                // because it does not override `OnKillActive`; it is OK, pressed on the second
                // page, that finds the field, turns back to the first page and gives it the focus.
                for (const char* nothing : {"", "-"}) {
                    dialog.Type(kFirst, nothing);
                    dialog.Choose(PropertySheet::kTabRow, "Second");
                    dialog.Ok(twtest::Box("“First” is empty. Enter a whole number from 0 to 9."));
                    EXPECT_EQ(sheet.ActivePage(), first);
                    EXPECT_TRUE(dialog.HasFocus(kFirst)) << nothing;
                }
                // Zero is a value and not an empty field, so OK now goes through.
                dialog.Type(kFirst, "0");
                dialog.Ok();
            });
    EXPECT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(first->number->Value(), 0);
    // The second page got its 5 when the loop first turned to it.
    EXPECT_EQ(second->number->Value(), 5);
    // Both fields are still empty although OK succeeded: one is disabled, the other is on a page
    // that was never shown.
    EXPECT_FALSE(first->off->HasValue() || neverShown->number->HasValue());
}

TEST_F(Dialogs, TheKeyboardFollowsTheLayout)
{
    const Outcome outcome = Run([](Window& dialog) {
        dialog.Type(kName, "a");
        // 1 and 2 are the OK and Cancel buttons, which stand between the time field and Help in
        // the layout.
        for (const int next : std::initializer_list<int>{kCount, kDate, kTime, 1, 2, kHelp}) {
            dialog.Press(Qt::Key_Tab);
            EXPECT_TRUE(dialog.HasFocus(next)) << next;
        }
        // The label "&Expires:" belongs to a row of two fields, and its key goes to the first of
        // them.
        dialog.Press(Qt::ALT | Qt::Key_E);
        EXPECT_TRUE(dialog.HasFocus(kDate));
        // F1 and the Help button both end in `ShowHelp`, which makes the count 2.
        dialog.Press(Qt::Key_F1);
        dialog.Click(kHelp);
        dialog.Press(Qt::Key_Escape);
    });
    EXPECT_EQ(outcome, Outcome::Cancel);
    EXPECT_EQ(sample.helpShown, 2);
}

TEST_F(Dialogs, ALimitRestrainsTypingOnly)
{
    int edits = 0;
    OnEdit(sample.name, [&] { ++edits; });
    sample.name->SetUpperCase(true);
    // Text set by the program is neither cut to 4 characters nor put in capitals.
    sample.name->setText("stored name");
    Run([&](Window& dialog) {
        EXPECT_EQ(dialog.Text(kName), "stored name");
        dialog.Type(kName, "abcdef");
        EXPECT_EQ(dialog.Text(kName), "ABCD");
        // At least one edit for each of the four letters that fit. The two beyond the limit leave
        // the text as it is.
        EXPECT_GE(edits, 4);
        sample.name->selectAll();
        // Inserted text is cut as typed text is: the selection is replaced and four letters fit.
        sample.name->insert("pasted");
        EXPECT_EQ(dialog.Text(kName), "PAST");
        dialog.Close();
    });
}

TEST_F(Dialogs, APathPastedPastItsLimitStaysWholeAndIsRefused)
{
    Dialog dialog(501, "Paths");
    auto* path = Control<PathField>(kName, 8);
    SetLayout(&dialog, Column{Form{"&Path:", path}, Buttons{OkButton(), CancelButton()}});
    path->setText("SYS:STORED\\LONG");
    Outcome outcome{};
    user.Do([&] { outcome = dialog.DoModal(); },
            [](Window& shown) {
                // "SYS:" takes four of the 8 characters, so typing stops after ABCD. The same text
                // pasted keeps all 11 and is refused at OK instead.
                shown.Type(kName, "SYS:ABCDEFG");
                EXPECT_EQ(shown.Text(kName), "SYS:ABCD");
                shown.Paste(kName, "SYS:ABCDEFG");
                EXPECT_EQ(shown.Text(kName), "SYS:ABCDEFG");
                shown.Ok(twtest::Box(
                    "This path has 11 characters, but this field can take at most 8. Enter a shorter one."));
                EXPECT_TRUE(shown.HasFocus(kName));
                shown.Paste(kName, "SYS:ABCD");
                shown.Ok();
            });
    EXPECT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(path->Bytes(), "SYS:ABCD");
    // What the program put in is not the operator's to shorten.
    path->setText("SYS:STORED\\LONG");
    // This text has 15 characters against a limit of 8, yet it is not reported.
    EXPECT_FALSE(FindOverlongPath(&dialog));
}

TEST_F(Dialogs, OnlyTheOperatorsTextMustShowAgainFromItsBytes)
{
    // Both change what is pasted, which a line edit forgets was the operator's.
    sample.name->SetUpperCase(true);
    // An empty count would be refused and keep the dialog open. The date can stay empty.
    sample.count->SetValue(0);
    const Outcome outcome = Run([this](Window& dialog) {
        // The literal is split because b, c, d, e and f are hex digits and would otherwise become
        // part of the escape.
        dialog.Paste(kName, "a\x01"
                            "bcdef");
        EXPECT_EQ(dialog.Text(kName), "A\x01"
                                      "BC");
        dialog.Ok(twtest::Box("Cannot store the control character 0x01."));
        EXPECT_TRUE(dialog.HasFocus(kName));
        // The euro sign can be stored, so the box names the character after it.
        dialog.Paste(kName, QString("€") + QChar(0x81));
        dialog.Ok(twtest::Box("Cannot store the control character 0x81."));
        // The program may put in a tab, a control character, without being refused. The euro sign
        // becomes the single byte 0x80.
        sample.name->setText("\t€");
        dialog.Ok();
    });
    EXPECT_EQ(outcome, Outcome::Ok);
    EXPECT_EQ(sample.name->Bytes(), "\t\x80");

    QWidget window;
    auto* password = new PasswordField;
    // The search starts from the window, so the field must be its child. The window then also
    // deletes it.
    password->setParent(&window);
    password->insert("pass😀");
    // For a password the answer does not reveal which character it was.
    EXPECT_EQ(FindUnstorableText(&window)->character, "one of the characters typed");
    // A plain ASCII character is shown in quotes, one beyond ASCII also with its code point, and a
    // control character by a name or its number.
    const std::pair<char32_t, const char*> names[] = {{U'\t', "a tab"},
                                                      {U'\r', "a line break"},
                                                      {0x1F, "the control character 0x1F"},
                                                      {U'*', "the character “*”"},
                                                      {U'Ω', "the character “Ω” (U+03A9)"},
                                                      {U'😀', "the character “😀” (U+1F600)"}};
    for (const auto& [character, name] : names)
        EXPECT_EQ(NameOfCharacter(character), name);
}

TEST_F(Dialogs, SurprisesFailATestAndNeverHangIt)
{
    // These pass only if the statement causes exactly one failure that contains the given words.
    // The cases are a dialog with no steps for it, one that its step leaves open, a dialog where a
    // box was expected, and a box that never comes.
    EXPECT_NONFATAL_FAILURE(Run(), "unexpected");
    EXPECT_NONFATAL_FAILURE(Run([](Window&) {}), "left open");
    EXPECT_NONFATAL_FAILURE(Run(twtest::Box("Done")), "expected the box");
    EXPECT_NONFATAL_FAILURE(user.Settle(twtest::Box("Done")), "did not open");
}

} // namespace
