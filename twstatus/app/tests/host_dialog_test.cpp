/*
 * Drives the host server dialog on the demo network through its controls and checks what the list,
 * the counts and the buttons show after a click. The fixture builds the site, and Use starts the
 * program, opens the dialog, runs the test's callback and closes the dialog. Rows and Counts
 * reduce the dialog to short strings, while LogInAs and Question make the responders for the
 * windows that a click opens. Logins, host and selection carry over from one step of a callback to
 * the next, so the order of the steps matters.
 */
#include "common/records/database.h"
#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "platform/base/faults.h"
#include "platform/netware/console.h"
#include "standins/demo/demo.h"
#include "standins/scrambling/scrambling.h"
#include "standins/twdb/twdb.h"
#include "standins/twutil/login_dialog.h"
#include "testing/core/small_disk.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/host/host_dialog.h"
#include "twstatus/testing/twstatus_test.h"

namespace twstatus {
namespace {

using twutil::LoginDialog;
using enum CJSHostDlg::ControlId;

/// Each row as its name, its engine's state and its login state: "FS1 1 1, FS3 3 9".
QString Rows(Dialog& dialog)
{
    // In the key columns the tests meet state 1 for a running engine, 2 for a paused one, 3 for a
    // server without a login and 9 for a tree; login is 1 when logged in and 9 when not.
    const auto& list = *dialog.Get<CJSColList>(kList);
    QStringList rows;
    for (int row = 0; row < list.List().GetCount(); ++row) {
        rows << list.GetCellText(row, CJSHostDlg::kName).trimmed() + ' ' +
                    list.GetCellText(row, CJSHostDlg::kStateKey) + ' ' + list.GetCellText(row, CJSHostDlg::kLoginKey);
    }
    return rows.join(", ");
}

// Rows, servers and logins, in that order. The last number leaves trees out: in "5 3 2" the logins
// are FS1 and FS2, although DEMO has login state 1 too.
QString Counts(Dialog& dialog)
{
    return dialog.Text(kRowCount) + ' ' + dialog.Text(kServerCount) + ' ' + dialog.Text(kLoginCount);
}

twtest::Responder LogInAs(const QString& user, const QString& password)
{
    // Capturing by value copies both strings, so the responder does not depend on the arguments,
    // which are often temporaries made from literals.
    return [=](Dialog& login) {
        login.Type(LoginDialog::kUser, user);
        login.Type(LoginDialog::kPassword, password);
        login.Ok();
    };
}

// Expects the resource text, the server's name and " ?" joined without anything between them, and
// gives the answer.
twtest::Responder Question(Text text, const QString& server, ui::Answer answer = ui::Answer::Ok)
{
    return Box(TWLOADSTRING(text) + server + " ?", answer);
}

/// On the demo's network: FS1 in the tree DEMO is the host, FS2 is paused, and FS3 is not logged in to.
class HostDialog : public TwstatusTest {
protected:
    HostDialog() { demo::BuildSite(); }

    void Use(const std::function<void(Dialog&)>& actions)
    {
        // A failed assertion returns from Use alone: the callback is then not run, but the test
        // goes on with the lines after its call of Use.
        ASSERT_TRUE(Start());
        user.Run(Command::HostServer, [&](Dialog& dialog) {
            actions(dialog);
            dialog.Click(kClose);
        });
    }
};

TEST_F(HostDialog, ListsProductServersAndTreesAndSortsThem)
{
    Use([&](Dialog& dialog) {
        EXPECT_EQ(Rows(dialog), "FS1 1 1, FS2 2 1, FS3 3 9, BRANCH 9 9, DEMO 9 1");
        EXPECT_EQ(Counts(dialog), "5 3 2");
        EXPECT_EQ(dialog.Text(kHostName), "FS1");
        // True only if all three buttons are disabled; no row has been chosen at this point.
        EXPECT_FALSE(dialog.IsEnabled(kLogin) || dialog.IsEnabled(kMakeHost) || dialog.IsEnabled(kEngine));

        // The selection has to stick to the server and not to the row number: FS2 is the second
        // row now and the third after sorting, and the engine button must still speak of FS2.
        dialog.Choose(kList, "FS2");
        ui::Send(dialog.Widget(), WM_COLLISTCOLCLICK{.control = kList, .column = CJSHostDlg::kLoggedIn});
        // This login is made behind the dialog's back, so the refresh has to fetch it. It also has
        // to keep the sorting by login, which puts BRANCH, the one row without a login, last.
        site::Server("FS3").LogIn();
        dialog.Click(kRefresh);
        EXPECT_EQ(Rows(dialog), "DEMO 9 1, FS1 1 1, FS2 2 1, FS3 1 1, BRANCH 9 9");
        EXPECT_EQ(dialog.Text(kEngine), "Resume Engine");
        dialog.Click(kHelp);
    });
    EXPECT_EQ(helpRequests.at(0).context, 430U);
}

TEST_F(HostDialog, ALoginThatAFullSiteKeepsOutNamesTheSiteAndBlamesNoPassword)
{
    for (const bool inodes : {false, true}) {
        // The callback turns its own failures into 1 and success into 0, and that number is
        // checked outside. No number at all means that the full disk could not be set up.
        const auto answer = twtest::OnFullSite(inodes, [&] {
            const std::string site = std::filesystem::canonical(base::SiteDirectory()).string();
            Use([&](Dialog& dialog) {
                dialog.Choose(kList, "FS3");
                dialog.Click(kLogin, [&](Dialog& login) {
                    login.Type(LoginDialog::kUser, "supervisor");
                    login.Type(LoginDialog::kPassword, "demo");
                    // The refusal leaves the login dialog open with the password still in it, so
                    // the user can try again once there is room; hence the Cancel at the end.
                    login.Ok(twtest::BoxWith(QString::fromStdString("in the site's directory, " + site + ",")));
                    EXPECT_EQ(login.Text(LoginDialog::kPassword), "demo");
                    login.Cancel();
                });
            });
            return testing::Test::HasFailure() ? 1 : 0;
        });
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << (inodes ? "without a free inode" : "full");
    }
}

TEST_F(HostDialog, TheRowFollowsEachLoginAndLogout)
{
    Use([](Dialog& dialog) {
        dialog.Choose(kList, "FS3");
        dialog.Click(kLogin, [](Dialog& login) {
            // Pasting gets a tab into the field, where the Tab key would move the focus in a
            // dialog. The four refusals all happen in one login dialog, which stays open until
            // Cancel.
            login.Paste(LoginDialog::kUser, "super\tvisor");
            login.Ok(Box(Text::CharacterRefused, ui::Answer::Ok, "a tab"));
            EXPECT_TRUE(login.HasFocus(LoginDialog::kUser));
            login.Type(LoginDialog::kUser, "supervisor");
            // For a password the box speaks of "one of the characters typed", whereas for the user
            // name it says which one it was.
            login.Paste(LoginDialog::kPassword, "demo😀");
            login.Ok(Box(Text::CharacterRefused, ui::Answer::Ok, "one of the characters typed"));
            login.Type(LoginDialog::kPassword, "wrong");
            login.Ok(Box(Text::LoginRefused, ui::Answer::Ok, "FS3"));
            login.Cancel();
        });
        // The second round starts from what the first one's logout left, and so proves that the
        // row went back to "3 9".
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(Rows(dialog).contains("FS3 3 9"));
            dialog.Click(kLogin, LogInAs("supervisor", "demo"));
            EXPECT_TRUE(Rows(dialog).contains("FS3 1 1"));
            EXPECT_EQ(Counts(dialog), "5 3 3");
            EXPECT_EQ(dialog.Text(kLogin), "Log Out");
            // Cancel keeps the login, so the next click asks the same question again; only Ok logs
            // out.
            dialog.Click(kLogin, Question(Text::AskLogout, "FS3", ui::Answer::Cancel));
            dialog.Click(kLogin, Question(Text::AskLogout, "FS3"));
        }
        dialog.Choose(kList, "FS1");
        dialog.Click(kLogin, Box(Text::HostLogout));

        // FS1 and FS2 are still logged in to and take both slots. FS3 was logged out at the end of
        // the loop, so its login meets the limit before a login dialog opens.
        nw::console::SetConnectionSlots(2);
        dialog.Choose(kList, "FS3");
        dialog.Click(kLogin, Box(Text::ConnectionLimit));
    });
}

TEST_F(HostDialog, AStoredLoginIsOfferedToItsOwnerOnly)
{
    // Gives 0 when the object database cannot be opened.
    const auto idOf = [](const char* name) {
        const auto objects = recapi::RECOPEN("FS1/SYS:TARNWELL\\DATABASE\\TWOBJECT.DB", recapi::OpenMode::Update);
        return objects ? twdb::TWDBGETOBJECTID(*objects, name) : 0;
    };
    // Stores that the owner's login to FS3 is PAT with the password "demo".
    const auto store = [&](const char* owner) {
        const records::PasswordRecord record{idOf(owner), idOf("FS3"), idOf("PAT"),
                                             *scrambling::ScramblePassword("demo")};
        ASSERT_TRUE(records::Store(site::Server("FS1").Locate("SYS:TARNWELL\\DATABASE"), std::vector{record}));
    };
    Use([&](Dialog& dialog) {
        dialog.Choose(kList, "FS3");
        // The namesakes come first: with the record of Admin.Demo in place, the offer of plain
        // SUPERVISOR could no longer show that theirs are ignored.
        for (const char* namesake : {"ADMIN", "Admin.Sales.Demo"})
            store(namesake);
        dialog.Click(kLogin, [](Dialog& login) {
            EXPECT_EQ(login.Text(LoginDialog::kUser), "SUPERVISOR");
            login.Cancel();
        });
        store("Admin.Demo");
        // Ok without typing is enough, as name and password come from the stored record. The
        // disabled engine button then confirms that it was PAT who logged in.
        dialog.Click(kLogin, [](Dialog& login) { login.Ok(); });
        EXPECT_TRUE(Rows(dialog).contains("FS3 1 1"));
        EXPECT_FALSE(dialog.IsEnabled(kEngine)) << "PAT lacks the right";
    });
}

TEST_F(HostDialog, ANewHostKeepsTheDatabaseOfTheOldOne)
{
    Use([](Dialog& dialog) {
        dialog.Choose(kList, "FS1");
        EXPECT_FALSE(dialog.IsEnabled(kMakeHost));
        dialog.Choose(kList, "FS2");
        dialog.Click(kMakeHost);
        EXPECT_EQ(dialog.Text(kHostName), "FS2");
        EXPECT_FALSE(dialog.IsEnabled(kMakeHost));
    });
    // The new host reaches the frame, its pane and the product's ini file, while the database
    // directory stays on FS1.
    EXPECT_EQ(Frame().HostServer(), "FS2");
    EXPECT_EQ(Pane(CJSMainFrame::kServerPane), "FS2");
    EXPECT_EQ(twnet::NWGETTWINISTRING("Tarnwell Desktop", "DefaultHostServer"), "FS2");
    EXPECT_THAT(twdb::TWGETDBDIRECTORY(), testing::StartsWith("FS1/"));
}

TEST_F(HostDialog, OnlyPausingAnEngineIsConfirmed)
{
    Use([](Dialog& dialog) {
        dialog.Choose(kList, "FS2");
        // FS2 starts out paused, so this click resumes its engine, and no box is expected.
        dialog.Click(kEngine);
        EXPECT_EQ(nw::console::SemaphoreValue("FS2", site::kEngineSemaphore), 2);
        dialog.Click(kEngine, Question(Text::AskPause, "FS2", ui::Answer::Cancel));
        dialog.Click(kEngine, Question(Text::AskPause, "FS2"));
        EXPECT_TRUE(Rows(dialog).contains("FS2 2 1"));

        // FS2 is paused again here, so both clicks below try to resume it without a question. The
        // first fails on the signal, the second because the engine's semaphore is gone.
        base::FailNext("SignalSemaphore", nw::kServerFailure.Bits());
        dialog.Click(kEngine, Box(Text::EngineNotSwitched));
        site::Server("FS2").ReleaseSemaphore(site::kEngineSemaphore);
        dialog.Click(kEngine, Box(Text::ServerNotAvailable));
    });
}

TEST_F(HostDialog, TheServersOfATreeShareItsLogin)
{
    site::Tree("DEMO").AddServer("FS5").InstallProduct().RunEngine();
    Use([](Dialog& dialog) {
        // FS1 has to stop being the host first, because the host cannot be logged out.
        dialog.Choose(kList, "FS2");
        dialog.Click(kMakeHost);

        dialog.Choose(kList, "FS5");
        // No responder is given: the login to DEMO lets FS5 in without a dialog, and later FS1 in
        // the same way.
        dialog.Click(kLogin);
        dialog.Choose(kList, "FS1");
        dialog.Click(kLogin, Question(Text::AskLogout, "FS1"));
        EXPECT_EQ(Rows(dialog), "FS1 3 9, FS2 2 1, FS3 3 9, FS5 1 1, BRANCH 9 9, DEMO 9 1");

        dialog.Click(kLogin);
        dialog.Choose(kList, "DEMO");
        // Leaving the tree ends the logins of FS1 and FS5 with it, while FS2 keeps its own. After
        // that FS5 needs a name and password again, and that login brings DEMO back but not FS1.
        dialog.Click(kLogin, BoxWith("log out from FS"));
        EXPECT_EQ(Rows(dialog), "FS1 3 9, FS2 2 1, FS3 3 9, FS5 3 9, BRANCH 9 9, DEMO 9 9");

        dialog.Choose(kList, "FS5");
        dialog.Click(kLogin, LogInAs("Robin.Sales.Demo", "demo"));
        EXPECT_EQ(Rows(dialog), "FS1 3 9, FS2 2 1, FS3 3 9, FS5 1 1, BRANCH 9 9, DEMO 9 1");
    });
}

TEST_F(HostDialog, ALoginToAnotherTreeEndsTheFirstAndMovesTheHost)
{
    site::Server("FS4").InstallProduct().RunEngine();
    Use([](Dialog& dialog) {
        dialog.Choose(kList, "BRANCH");
        dialog.Click(kLogin, [](Dialog& login) {
            login.Type(LoginDialog::kUser, "Admin");
            login.Ok(Box(Text::LoginRefused, ui::Answer::Ok, "BRANCH"));
            login.Cancel();
        });
        dialog.Click(kRefresh);
        EXPECT_EQ(Rows(dialog), "FS1 1 1, FS2 2 1, FS3 3 9, FS4 3 9, BRANCH 9 9, DEMO 9 1");

        dialog.Click(kLogin, LogInAs("Admin", "demo"));
        // FS1 loses its login along with DEMO, so the host moves to FS4, which came in with
        // BRANCH. FS2 stays logged in throughout.
        EXPECT_EQ(Rows(dialog), "FS1 3 9, FS2 2 1, FS3 3 9, FS4 1 1, BRANCH 9 1, DEMO 9 9");
        EXPECT_EQ(dialog.Text(kHostName), "FS4");
    });
}

} // namespace
} // namespace twstatus
