#include "platform/netware/directory_session.h"
#include "standins/site/builder.h"
#include "testing/core/full_disk.h"
#include "testing/core/small_disk.h"
#include "testing/operator/operator_test.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/servers/login.h"
#include "unitdesk/shell/servers/login_dialogs.h"
#include "unitdesk/shell/servers/server_dialog.h"
#include "unitdesk/shell/servers/server_info_dialogs.h"

using testing::ElementsAre;
using twtest::Dialog;

namespace unitdesk {
namespace {

class Servers : public twtest::OperatorTest {
protected:
    Servers()
    {
        EXPECT_TRUE(LoadResLibrary());
        site::AddServer("HOME").HoldSemaphore("D60STATE", 2).LogIn();
        site::AddServer("FS3").SetPassword("SUPERVISOR", "SECRET").AddUser("PAT").RunTapeServer();
    }
    ~Servers() override { FreeResLibrary(); }

    void Open(const twtest::Responder& use)
    {
        user.Do([] { RunDialog<CServerDlg>(); },
                [&](Dialog& dialog) {
                    use(dialog);
                    dialog.Ok();
                });
    }

    static twtest::Responder Box(Text text, ui::Answer answer = ui::Answer::Ok)
    {
        return twtest::Box(LoadResString(text), answer);
    }

    static twtest::Responder LogIn(const char* name, const char* password)
    {
        return [=](Dialog& login) {
            login.Type(CLoginDlg::kUser, name);
            login.Type(CLoginDlg::kPassword, password);
            login.Ok();
        };
    }

    static bool IsLoggedIn(const char* server)
    {
        CServerEntry entry{.name = server};
        return CheckServerState(entry);
    }
};

TEST_F(Servers, FiltersAndGroupsByWhatEachServerRuns)
{
    site::AddServer("BOTH").RunTapeServer().Advertise("JMS@BOTH", nw::ObjectType::JukeboxServer);
    site::AddServer("JUKE").Advertise("JMS@JUKE", nw::ObjectType::JukeboxServer);
    site::AddServer("AFILE");
    Open([](Dialog& dialog) {
        const auto rows = [&] { return dialog.Items(CServerDlg::kList); };
        EXPECT_THAT(rows(), ElementsAre("BOTH", "FS3", "HOME", "JUKE"));
        dialog.Click(CServerDlg::kShowOthers);
        dialog.Click(CServerDlg::kByKind);
        EXPECT_THAT(rows(), ElementsAre("JUKE", "BOTH", "FS3", "HOME", "AFILE"));
        dialog.Click(CServerDlg::kShowJukebox);
        dialog.Click(CServerDlg::kByLogin);
        EXPECT_THAT(rows(), ElementsAre("HOME", "AFILE", "FS3"));
        EXPECT_FALSE(dialog.IsEnabled(CServerDlg::kLogin));
    });
}

TEST_F(Servers, LogsInWithTheRightPasswordAndOutOfAllButThePrimaryServer)
{
    Open([](Dialog& dialog) {
        const auto again = Box(Text::AskLoginAgain, ui::Answer::Yes);
        const auto wrong = LogIn("supervisor", "wrong");
        dialog.Click(CServerDlg::kLogin, wrong, again, wrong, again, wrong, Box(Text::LoginGivenUp));
        EXPECT_FALSE(IsLoggedIn("FS3"));
        dialog.Click(CServerDlg::kLogin, LogIn("supervisor", "secret"));
        dialog.Click(CServerDlg::kInformation, [](Dialog& information) {
            EXPECT_EQ(information.Text(CServerInfoDlg::kSupervisor), "Yes");
            information.Ok();
        });

        dialog.Choose(CServerDlg::kList, "HOME");
        dialog.Click(CServerDlg::kLogin, Box(Text::PrimaryLogout));
        dialog.Choose(CServerDlg::kList, "FS3");
        dialog.Click(CServerDlg::kLogin);
        EXPECT_TRUE(IsLoggedIn("HOME") && !IsLoggedIn("FS3"));
    });
}

TEST_F(Servers, ALoginThatAFullSiteKeepsOutNamesTheSiteAndBlamesNoPassword)
{
    for (const bool inodes : {false, true}) {
        const auto answer = twtest::OnFullSite(inodes, [&] {
            const std::string site = std::filesystem::canonical(base::SiteDirectory()).string();
            CServerEntry fs3{.name = "FS3"};
            user.Do([&] { EXPECT_FALSE(EnsureServerLogin(fs3, true)); }, LogIn("supervisor", "secret"),
                    twtest::BoxWith(QString::fromStdString("in the site's directory, " + site + ",")));
            return testing::Test::HasFailure() ? 1 : 0;
        });
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << (inodes ? "without a free inode" : "full");
    }
    EXPECT_FALSE(IsLoggedIn("FS3"));
}

TEST_F(Servers, ALogoutThatFailsSaysSo)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    Open([](Dialog& dialog) {
        dialog.Choose(CServerDlg::kList, "FS2");
        {
            const twtest::FullDisk full;
            // It names what ran out, and where, as the login does.
            dialog.Click(CServerDlg::kLogin,
                         twtest::BoxWith(LoadResString(Text::LogoutFailed) + "\n\nFiles could not be written in the "
                                                                             "site's directory, "));
        }
        EXPECT_TRUE(IsLoggedIn("FS2"));
        dialog.Click(CServerDlg::kLogin);
        EXPECT_FALSE(IsLoggedIn("FS2"));
    });
}

TEST_F(Servers, OnlyASupervisorCountsAsOne)
{
    CServerEntry home{.name = "HOME"};
    CServerEntry fs3{.name = "FS3"};
    CServerEntry far{.name = site::AddServer("FAR").SetReachable(false).Name()};
    user.Do([&] { EXPECT_TRUE(EnsureServerLogin(home, true)); });
    user.Do([&] { EXPECT_FALSE(EnsureServerLogin(fs3, true)); }, LogIn("pat", ""), Box(Text::NotSupervisor));
    EXPECT_TRUE(IsLoggedIn("FS3"));
    user.Do([&] { EXPECT_FALSE(EnsureServerLogin(far, true)); }, LogIn("pat", ""), Box(Text::ServerUnreachable));
}

TEST_F(Servers, ADirectoryLoginPicksItsUserInTheTree)
{
    site::AddTree("DEMO")
        .AddContainer("OU=Sales.O=Demo")
        .AddServer("FS1")
        .SetPassword("Admin", "secret")
        .RunTapeServer()
        .Attach();
    const auto pickAdmin = [](Dialog& login) {
        EXPECT_EQ(login.Text(CNdsLoginDlg::kTreeName), "DEMO");
        EXPECT_FALSE(login.IsEnabled(ui::Outcome::Ok));
        login.DoubleClick(CNdsLoginDlg::kTree, "Demo");
        EXPECT_EQ(login.Items(CNdsLoginDlg::kTree).value(1), "Sales");
        login.Choose(CNdsLoginDlg::kTree, "Sales");
        EXPECT_FALSE(login.IsEnabled(ui::Outcome::Ok));
        login.Choose(CNdsLoginDlg::kTree, "Admin");
        EXPECT_EQ(login.Text(CLoginDlg::kUser), "CN=Admin.O=Demo");
        login.Type(CLoginDlg::kPassword, "secret");
        login.Ok();
    };
    Open([&](Dialog& dialog) {
        dialog.Click(CServerDlg::kLogin, pickAdmin);
        dialog.DoubleClick(CServerDlg::kList, "FS1", [](Dialog& information) {
            EXPECT_EQ(information.Text(CServerInfoDlg::kTree), "DEMO");
            information.Ok();
        });
        dialog.Click(CServerDlg::kLogin);
        EXPECT_FALSE(nw::ds::IsAuthenticated());
    });
}

TEST_F(Servers, ALogoutThatDoesNothingDoesNotShowAsOne)
{
    const site::Server fs1 = site::AddTree("DEMO").AddServer("FS1").Attach();
    CServerEntry entry{.name = "FS1"};
    ASSERT_TRUE(IsDirectoryServer(entry, false));
    fs1.LogInThroughBindery();
    LogoutServer(entry);
    EXPECT_TRUE(entry.IsLoggedIn());
}

} // namespace
} // namespace unitdesk
