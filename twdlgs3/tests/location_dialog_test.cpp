/*
 * Runs the location dialog with scripted operators and checks what it stores. The main concerns
 * are names that must be unique, fields that must stay untouched unless edited, and text that the
 * record's character set or length cannot take. Two tests switch the double-byte setting, which
 * changes both the characters accepted and how they count. Edited comments are stored with
 * two-byte line breaks.
 */
#include "platform/base/format.h"
#include "testing/operator/pasted_names.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::LocationRecord;

enum { kLocation = 679, kCity = 685, kZip = 687, kComment = 697, kSenderCompany = 690, kSenderCity = 693 };

class LocationDialog : public RecordDialogTest {
protected:
    LocationDialog()
    {
        location.id = 4;
        location.locationName = "Vault";
        location.address.city = "Kendal";
        location.senderCompany = "Demo Ltd";
        // The bare line feed is deliberate data: a comment that is rewritten gets CR LF, so any
        // needless write shows up.
        location.comment = "Ring twice.\nAsk for Sam.";
        Store<LocationRecord>({{.locationName = "Bank"}, location});
    }

    int Open(int mode, const Responder& operate) { return Call(DBMLOCATEDLG, mode, DBM_LOCATION, location, operate); }

    LocationRecord location = WithUnnamedBytes<LocationRecord>();
};

TEST_F(LocationDialog, ANewNameMustDifferAtLeastInCase)
{
    location = {};
    const int result = Open(DBM_NEW, [](Dialog& sheet) {
        sheet.Click(kOk, Box(Text::LocationNameMissing));
        sheet.Type(kLocation, "Vault");
        sheet.Click(kOk, Box(Text::LocationExists));
        // Only an exact match is refused, so a difference in case makes a new name.
        sheet.Type(kLocation, "VAULT");
        sheet.Type(kZip, QString(20, '9'));
        sheet.Choose(kTabs, "Sender");
        sheet.Type(kSenderCity, "Penrith");
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    // Twenty digits were typed for the zip code and 15 are kept. Every field not named here must
    // be empty.
    EXPECT_EQ(location, (LocationRecord{.locationName = "VAULT",
                                        .address = {.zipCode = std::string(15, '9')},
                                        .senderAddress = {.city = "Penrith"}}));
}

TEST_F(LocationDialog, WhatWasNeverShownOrEditedStaysAsItWas)
{
    LocationRecord expected = location;
    expected.address.city = "Keswick";
    Open(DBM_EDIT, [](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsVisible(kLocation));
        sheet.Type(kCity, "Keswick");
        sheet.Click(kOk);
    });
    // Comparing the bytes shows that the unedited comment kept its bare line feed.
    EXPECT_EQ(location.Encode(), expected.Encode());

    Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_EQ(sheet.Text(678), "Ring twice.\nAsk for Sam.");
        sheet.Choose(kTabs, "Sender");
        EXPECT_EQ(sheet.Text(671), "Demo Ltd");
        EXPECT_FALSE(sheet.IsVisible(kSenderCompany));
        sheet.Click(kCancel);
    });
}

TEST_F(LocationDialog, EveryFieldStoresTheTextAsShownOrNone)
{
    const auto refusal = [](const QString& character) {
        return twtest::Box(base::FormatText(TWGETSTRING(Text::CharacterRefused), character));
    };
    // An entry with no `stored` text is one that must be refused; its `refused` text names the
    // character in the message.
    for (const twtest::PastedName& name : twtest::PastedNames(29)) {
        SCOPED_TRACE(name.what);
        base::SetDoubleByteSystem(name.doubleByte);
        // An earlier round may have saved another city, and the check for refused names below
        // relies on this value.
        location.address.city = "Kendal";
        const int result = Open(DBM_EDIT, [&](Dialog& sheet) {
            sheet.Paste(kCity, name.pasted);
            if (name.stored) {
                EXPECT_EQ(sheet.Text(kCity), base::ToQString(*name.stored));
                return sheet.Click(kOk);
            }
            sheet.Click(kOk, refusal(name.refused));
            EXPECT_TRUE(sheet.HasFocus(kCity));
            sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::Yes));
        });
        EXPECT_EQ(result, name.stored ? DBM_SAVED : DBM_NOT_SAVED);
        // After a refusal and a discard, the city is still the one set at the start of the round.
        EXPECT_EQ(location.address.city, name.stored.value_or("Kendal"));
    }

    // A field behind another tab comes to the front, and a comment may have lines.
    base::SetDoubleByteSystem(false);
    const int result = Open(DBM_EDIT, [&](Dialog& sheet) {
        sheet.Paste(kComment, "Ring\nonce.");
        sheet.Choose(kTabs, "Sender");
        sheet.Paste(kSenderCompany, "Demo\tLtd");
        sheet.Choose(kTabs, "Off-Site");
        // OK is pressed from another tab, so the refusal has to bring the Sender page forward
        // before its field can take the focus.
        sheet.Click(kOk, refusal("a tab"));
        EXPECT_TRUE(sheet.HasFocus(kSenderCompany));
        sheet.Paste(kSenderCompany, "Demo Ltd");
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(location.comment, "Ring\r\nonce.");
}

TEST_F(LocationDialog, TheCommentTakesWhatTheRecordHoldsCountingLineBreaksTwice)
{
    // Opening and cancelling raises no question, so loading a comment with a bare line feed does
    // not count as an edit.
    Open(DBM_EDIT, [](Dialog& sheet) { sheet.Click(kCancel); });
    Open(DBM_EDIT, [](Dialog& sheet) {
        sheet.Type(kComment, "One");
        sheet.Press(Qt::Key_Return);
        sheet.Get<QPlainTextEdit>(kComment)->insertPlainText(QString(90, 'x'));
        sheet.Press(Qt::Key_Return);
        // Three letters, two bytes for the line break and 74 more make 79, so 16 of the 90 are
        // dropped and the second Enter finds no room.
        EXPECT_EQ(sheet.Text(kComment), "One\n" + QString(74, 'x'));
        sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::No));
        sheet.Click(kOk);
    });
    EXPECT_EQ(location.comment, "One\r\n" + std::string(74, 'x'));

    // A character of two bytes counts twice, and no more is cut than the limit needs.
    base::SetDoubleByteSystem(true);
    Open(DBM_EDIT, [](Dialog& sheet) {
        sheet.Paste(kComment, QString(50, u'日'));
        // 39 characters take 78 bytes; a fortieth would need 80, which is over the 79 that fit.
        EXPECT_EQ(sheet.Text(kComment), QString(39, u'日'));
        sheet.Click(kOk);
    });
    std::string doubleBytes;
    // These two bytes are the character 日 in Shift-JIS.
    for (int character = 0; character < 39; ++character)
        doubleBytes += "\x93\xFA";
    EXPECT_EQ(location.comment, doubleBytes);
}

} // namespace
} // namespace twdlgs3
