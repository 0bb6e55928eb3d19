#include "platform/dos/drives.h"
#include "twsnapin/snapin/tests/snap_in_test.h"

namespace twsnapin {
namespace {

using namespace std::chrono_literals;

QStringList Outline(const QMenu& menu)
{
    QStringList lines;
    for (const QAction* item : menu.actions()) {
        if (item->menu())
            lines << item->text() + ": " + Outline(*item->menu()).join(", ");
        else
            lines << (item->isSeparator() ? "-" : item->text());
    }
    return lines;
}

class Menus : public SnapInTest {
protected:
    Menus() { srv.AddFile("SYS:PUBLIC\\MGR.EXE", ""); }

    void StartWithManager(const std::string& command, const std::string& more = {})
    {
        site::AddLocalFile("C:\\WINDOWS\\NWADMIN.INI", "[TARNWELL]\r\nMANAGER3=" + command + "\r\n" + more);
        Start();
    }

    static bool IsFree(char letter)
    {
        return dos::GetDriveStatus(dos::DriveNumber(letter))->kind == dos::DriveKind::Free;
    }

    static constexpr const char* kUnc = R"(\\SRV\SYS\PUBLIC\MGR.EXE)";
};

TEST_F(Menus, AreRegisteredInOrderBetweenTheTracesFirstAndLastLines)
{
    StartWithManager(R"(f:\public\mgr.exe)");
    EXPECT_THAT(Outline(Tools()),
                ElementsAre("-", "Define Tarnwell Classes: Tarnwell Queue, Tarnwell Queue Server",
                            "Remove Tarnwell Classes: Tarnwell Queue Class, Tarnwell Queue Server Class",
                            R"(Launch Tarnwell: f:\public\mgr.exe)", "-"));
    admin.reset();
    EXPECT_THAT(Trace(), testing::ContainsRegex("Begin TWSNAPIN.DLL Log.*err=0,Class Alias =Tarnwell Queue Server.*"
                                                "QServerClass :NWARemoveClassData =0.*End TWSNAPIN.DLL Log"));
}

TEST_F(Menus, RegistrationStopsAtItsFirstFailure)
{
    base::FailNext("NWARegisterObjectProc", 7, 1);
    Start({twtest::BoxWith("error 7")});
    EXPECT_TRUE(Tools().isEmpty());
    EXPECT_THAT(Trace(), HasSubstr("Queue Server Class registration failed"));

    base::FailNext("NWARegisterMenu", 8, 3);
    Start({twtest::BoxWith("error 8")});
    EXPECT_THAT(Outline(Tools()), ElementsAre("-", "Define Tarnwell Classes: Tarnwell Queue"));
    EXPECT_THAT(Trace(), HasSubstr("could not be resigistered"));

    base::FailNext("LoadLibrary");
    Start({twtest::BoxWith("cannot be loaded")});
    EXPECT_FALSE(admin->Commands().IsEnabled(Command::Create));
}

TEST_F(Menus, DefineAndRemoveTheClasses)
{
    Start();
    Choose("Tarnwell Queue Class", {Told(Text::ClassNotInSchema)});
    for (int round = 0; round < 2; ++round)
        Choose("Tarnwell Queue", {twtest::Box("The Class definition was successfully added to the Schema.")});
    base::FailNext("DSModifyClassDef", -1);
    Choose("Tarnwell Queue Server", {twtest::BoxWith("Queue Server Class. Error = ffff")});
    base::FailNext("DSRemoveClassDef", -672);
    Choose("Tarnwell Queue Class", {Told(Text::NoRightToRemoveClass)});
    Choose("Tarnwell Queue Server Class", {Told(Text::ClassRemoved)});
    EXPECT_FALSE(nw::ds::ReadClassDef("Halvoran:Server"));

    srv.LogIn("Pat.Demo");
    Choose("Tarnwell Queue Class", {twtest::Box("You do not have sufficient rights to modify the DS Schema.")});
    EXPECT_TRUE(nw::ds::ReadClassDef("Halvoran:Queue"));
}

TEST_F(Menus, AManagerStartsFromItsOwnDirectoryAndLeavesAllAsItWas)
{
    ASSERT_EQ(dos::SetDriveBase(dos::DriveNumber('F'), srv.Connection(), "SYS:"), dos::kOk);
    dos::ChangeDirectory("C:\\WINDOWS");
    const struct {
        const char* command;
        desktop::Launch launch;
    } cases[] = {
        {kUnc, {R"(Z:\PUBLIC\MGR.EXE)"}},
        {R"(\\srv\sys\\public\mgr.exe -x)", {R"(Z:\PUBLIC\MGR.EXE)", {"-X"}}},
        {R"(F:\PUBLIC\MGR.EXE \\SRV\SYS\OTHER.EXE)", {R"(F:\PUBLIC\MGR.EXE)", {R"(\\SRV\SYS\OTHER.EXE)"}}},
    };
    for (const auto& each : cases) {
        desktop::InterceptLaunches([&](const desktop::Launch& launch) {
            EXPECT_EQ(dos::CurrentDirectory() + "\\MGR.EXE", launch.program);
            launches = {launch};
            return desktop::kStarted;
        });
        StartWithManager(each.command);
        Choose(each.command);
        EXPECT_THAT(launches, ElementsAre(each.launch));
        EXPECT_TRUE(IsFree('Z'));
        EXPECT_EQ(dos::CurrentDirectory(), "C:\\WINDOWS");
    }
    EXPECT_EQ(clock.Ticks(), 0s);
}

TEST_F(Menus, ALaunchWaitsTwiceAndMayBeEnteredAgainMeanwhile)
{
    StartWithManager(kUnc, "ExecutionDelay=1\r\nExecutionDelayAmount=3000\r\n");
    Choose(kUnc);
    EXPECT_EQ(clock.Ticks(), 6s);

    base::Timer again;
    again.StartOnce(1s, [&] { Choose(kUnc); });
    Choose(kUnc);
    EXPECT_EQ(launches.back().program, R"(Y:\PUBLIC\MGR.EXE)");
    EXPECT_TRUE(IsFree('Y') && IsFree('Z'));
    EXPECT_EQ(dos::CurrentDirectory(), "C:\\");
}

TEST_F(Menus, ALaunchSaysWhyNothingStarts)
{
    const std::pair<const char*, Text> paths[] = {{R"(\\SRV\SYS\PUBLIC\NONE.EXE)", Text::ProgramNotFound},
                                                  {R"(Q:\PUBLIC\MGR.EXE)", Text::NoManagerPath},
                                                  {R"(\\SRV\NONE\MGR.EXE)", Text::DriveNotMapped}};
    for (const auto& [command, text] : paths) {
        StartWithManager(command);
        Choose(command, {Told(text)});
    }

    StartWithManager(kUnc);
    const std::pair<int, Text> results[] = {{8, Text::OutOfMemory},
                                            {14, Text::BadProgram},
                                            {16, Text::AlreadyRunning},
                                            {20, Text::BadLibrary},
                                            {31, Text::LaunchError}};
    for (const auto& [result, text] : results) {
        base::FailNext("WinExec", result);
        Choose(kUnc, {Told(text, result)});
    }
    nw::LogoutFromFileServer(srv.Connection());
    Choose(kUnc, {Told(Text::NotLoggedIn)});
    dos::DeleteFile("C:\\WINDOWS\\NWADMIN.INI");
    Choose(kUnc, {Told(Text::NoManagerPath)});
    EXPECT_TRUE(launches.empty() && IsFree('Z'));
}

} // namespace
} // namespace twsnapin
