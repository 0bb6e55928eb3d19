/*
 * Exercises the login sheet of DBMPASSWDDLG, which ties an owner, a server and a login name to a
 * scrambled password. The names live in the object file and the record holds their ids, so a save
 * may have to add an object first. Scrambling depends on a table in TARNWELL.INI, which some tests
 * replace between two sheets. `login` carries the record from one call to the next.
 */
#include "platform/dos/profile.h"
#include "standins/scrambling/scrambling.h"
#include "testing/core/full_disk.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::PasswordRecord;
using scrambling::ScramblePassword;

// The controls named View are the ones read in view mode; the others take input.
enum { kTitle = 857, kServer = 861, kServerView = 856, kLogin = 860, kPassword = 863, kPasswordView = 858 };

class PasswordDialog : public RecordDialogTest {
protected:
    static constexpr records::ObjectId kPat = 1;

    // FS2 has id 2, the value expected later in `serverId`.
    PasswordDialog() { Store<records::ObjectRecord>({{.id = kPat, .name = "PAT"}, {.id = 2, .name = "FS2"}}); }

    int Open(int mode, const Responder& operate)
    {
        // The last two arguments, the owner's id and the server on which the jobs run, supply the
        // names in the sheet's title.
        return Call(DBMPASSWDDLG, mode, DBM_PASSWORD, login, operate, 0, kPat, "FS1");
    }

    static void SetTable(const std::string& digits)
    {
        ASSERT_TRUE(dos::Profile("TARNWELL.INI").WriteString("Passwords", "ScrambleTable", digits));
    }

    PasswordRecord login;
};

TEST_F(PasswordDialog, ANewPasswordIsScrambledAndCannotBeEnteredTwice)
{
    // Both servers need a running engine here to appear in the list.
    site::AddServer("FS2").InstallProduct().RunEngine();
    server.RunEngine();
    const auto enter = [](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kServer), testing::ElementsAre("FS1", "FS2"));
        sheet.Choose(kServer, "FS2");
        sheet.Click(kOk, Box(Text::PasswordIncomplete));
        sheet.Type(kLogin, "backup");
        sheet.Type(kPassword, "secret" + QString(50, 'x'));
    };
    const int result = Open(DBM_NEW, [&](Dialog& sheet) {
        EXPECT_EQ(sheet.Text(kTitle), "Login for the jobs that PAT runs on FS1");
        enter(sheet);
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(login.ownerId, kPat);
    EXPECT_EQ(login.serverId, 2);
    EXPECT_EQ(twdb::TWDBGETOBJECTNAME(nullptr, login.loginNameId), "BACKUP");
    EXPECT_EQ(base::AsText(login.Encode()).find("SECRET"), std::string::npos);
    // Scrambling twice gives the clear text back. Of the 56 characters typed 49 are kept, in
    // capitals: "SECRET" and 43 "X".
    EXPECT_EQ(ScramblePassword(login.scrambledPassword), "SECRET" + std::string(43, 'X'));

    // The exchange empties `login` while its old value goes into the file, so the second sheet
    // starts blank and meets its own duplicate.
    Store<PasswordRecord>({std::exchange(login, {})});
    Open(DBM_NEW, [&](Dialog& sheet) {
        enter(sheet);
        sheet.Click(kOk, Box(Text::PasswordExists));
        // Unlike the node sheet, this one does not save when the duplicate check finds no file; it
        // stays open until Escape.
        RemoveFile<PasswordRecord>();
        sheet.Click(kOk);
        sheet.Press(Qt::Key_Escape);
    });
    EXPECT_EQ(login, PasswordRecord());
}

TEST_F(PasswordDialog, WithoutAProductServerNothingCanBeStored)
{
    // The fixture installs the product on FS1 but starts no engine, so a login name alone leaves
    // the entry incomplete.
    Open(DBM_NEW, [](Dialog& sheet) {
        sheet.Type(kLogin, "BACKUP");
        sheet.Click(kOk, Box(Text::PasswordIncomplete));
        sheet.Press(Qt::Key_Escape);
    });
}

TEST_F(PasswordDialog, ALoginNameThatAFullDiskKeepsOutIsReportedAsSuch)
{
    login = {kPat, 2, kPat};
    const int result = Open(DBM_EDIT, [&](Dialog& sheet) {
        sheet.Type(kLogin, "BACKUP");
        {
            // The block ends the full disk before the second OK, which can then add the name.
            // Until then the object file keeps its two records.
            const twtest::FullDisk full;
            sheet.Click(kOk, Box(Text::PasswordNotWritten));
        }
        EXPECT_THAT(Load<records::ObjectRecord>(), testing::SizeIs(2));
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(twdb::TWDBGETOBJECTNAME(nullptr, login.loginNameId), "BACKUP");
}

TEST_F(PasswordDialog, WhatWasNotEditedIsKept)
{
    // With this table a "D" is stored as NUL.
    SetTable(std::string(98, '4'));
    const std::string longName = "CN=" + std::string(80, 'n');
    // Two objects share one name, and `login` refers to the second. Looking the id up again by
    // name could yield 3 instead of 4.
    Store<records::ObjectRecord>({{.id = 3, .name = longName}, {.id = 4, .name = longName}});
    // The two "D" put NULs inside the stored password, so treating it as NUL-terminated text would
    // lose "ress".
    login = {kPat, 2, 4, ScramblePassword("aDDress").value()};
    const base::Bytes before = login.Encode();

    Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_EQ(sheet.Text(kServerView), "FS2");
        EXPECT_FALSE(sheet.Get<QLineEdit>(kPasswordView)->displayText().contains("ress"));
        sheet.Click(kCancel);
    });
    EXPECT_EQ(Open(DBM_EDIT, [](Dialog& sheet) { sheet.Click(kOk); }), DBM_SAVED);
    EXPECT_EQ(login.Encode(), before);

    // The former table was used by the sheets above, so this also shows that the table is read
    // again for a new sheet.
    SetTable("damaged");
    Open(DBM_EDIT, [](Dialog& sheet) {
        sheet.Click(kOk, Box(Text::InvalidScrambleTable));
        sheet.Click(kCancel);
    });
    EXPECT_EQ(login.Encode(), before);
}

TEST_F(PasswordDialog, AnEmptyPasswordClearsTheWholeField)
{
    login = WithUnnamedBytes<PasswordRecord>();
    // Set by hand, so that the last byte is certain to hold filler. The comparison is with a
    // record built from nothing, hence no 0xEE may remain after the save.
    login.source.bytes.back() = 0xEE;
    login.ownerId = login.loginNameId = kPat;
    login.serverId = 2;
    Open(DBM_EDIT, [](Dialog& sheet) { sheet.Click(kOk); });
    EXPECT_EQ(login.Encode(), (PasswordRecord{kPat, 2, kPat}).Encode());
}

} // namespace
} // namespace twdlgs3
