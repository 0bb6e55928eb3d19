#include "twsnapin/network/product/configuration.h"

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "twsnapin/network/product/date_formats.h"
#include "twsnapin/network/product/home_directory.h"
#include "twsnapin/network/product/unc_paths.h"
#include "twsnapin/network/tests/network_test.h"

namespace twnet {
namespace {

using Configuration = NetworkTest;

TEST_F(Configuration, TheHomeIsTheFilesTextWithItsServer)
{
    const site::Server server = site::AddServer("SRV").LogIn();
    EXPECT_EQ(TWGETHOMEDIRECTORY2("SRV"), std::nullopt);
    EXPECT_EQ(TWGetHomeDirectory("SRV"), std::nullopt);
    EXPECT_THAT(Trace(), HasSubstr("TWGetHomeDirectory2 could not open SRV/SYS:\\PUBLIC\\TARNWELL.HOM"));

    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"SYS:TARNWELL", "SRV/SYS:TARNWELL"},
        {"OTHER/VOL1:TW", "OTHER/VOL1:TW"},
        {std::string("SYS:TW\0rest/", 12), "SRV/SYS:TW"},
        {std::string(1000, 'x'), "SRV/" + std::string(251, 'x')},
        {"", std::nullopt},
    };
    for (const auto& [content, home] : cases) {
        server.AddFile("SYS:PUBLIC\\TARNWELL.HOM", content);
        EXPECT_EQ(TWGETHOMEDIRECTORY2("SRV"), home);
        EXPECT_EQ(TWGetHomeDirectory("SRV"), home);
    }
}

TEST_F(Configuration, TheLocalServersHomeComesFromAnIniFile)
{
    EXPECT_EQ(TWGetHomeDirectory(""), std::nullopt);
    site::AddLocalFile("C:\\WINDOWS\\SOLO.INI", "[Paths]\r\nHome=C:\\TW\r\n");
    EXPECT_EQ(SetLocalServerName(std::nullopt), kMissingArgument);
    SetLocalServerName("LOCAL");
    SetHomeIniFile("SOLO.INI");
    SetHomeIniKey("Paths", "Home");
    EXPECT_EQ(GetHomeIniFile(), "SOLO.INI");
    EXPECT_EQ(TWGetHomeDirectory("LOCAL"), "C:\\TW");
    EXPECT_EQ(TWGetHomeDirectory("local"), std::nullopt);
}

TEST_F(Configuration, PathsBecomeUnc)
{
    EXPECT_EQ(TWREFORMATTOUNC("SRV/SYS:\\DATA"), "\\\\SRV\\SYS\\DATA");
    EXPECT_EQ(TWREFORMATTOUNC("SRV/SYS:DATA"), "\\\\SRV\\SYSDATA");
    EXPECT_EQ(ToUncPath("SRV/SYS:DATA"), "\\\\SRV\\SYS\\DATA");
    EXPECT_EQ(ToUncPath("SRV/SYS:\\DATA"), "\\\\SRV\\SYS\\DATA");
    for (const std::string& path : StringList{"", "/", "SYS:DATA", "A:B/C", std::string(50, 'S') + "/SYS:"})
        EXPECT_EQ(ToUncPath(path), std::nullopt) << path;
    for (const char* path : {"", "\\\\", "\\\\SRV", "\\\\SRV\\SYS", "C:\\A\\B"})
        EXPECT_EQ(GetMapDriveFromUNCpath(path), std::nullopt) << path;
}

TEST_F(Configuration, ValuesComeFromTheServersHome)
{
    site::AddServer("A")
        .InstallProduct("SYS:TARNWELL")
        .LogIn()
        .AddFile("SYS:TARNWELL\\TWCONFIG.INI", "[JobStatus]\r\nDeletePeriod=30 days\r\nSigned=-5\r\nEmpty=\r\n");
    EXPECT_EQ(TWGETCONFIGVALUE("A", "JobStatus", "DeletePeriod", 7), 30);
    EXPECT_EQ(TWGETCONFIGVALUE("A", "JobStatus", "Signed", 7), 0);
    EXPECT_EQ(TWGETCONFIGVALUE("A", "JobStatus", "Empty", 7), 7);
    EXPECT_EQ(TWGETCONFIGSTRING("A", "JobStatus", "Missing", "none"), "none");
    EXPECT_EQ(TWGETCONFIGSTRING("NOWHERE", "JobStatus", "DeletePeriod", "none"), "none");
}

TEST_F(Configuration, AnEmptyValueIsReadAgainThroughADriveThatIsThenFree)
{
    site::AddServer("A").InstallProduct().LogIn();
    dos::ChangeDirectory("C:\\WINDOWS");
    EXPECT_EQ(TWGETCONFIGSTRING("A", "S", "K"), "");
    EXPECT_THAT(Trace(), HasSubstr("2nd Try: Section S, entry K, returnBuf , filePath z:\\TARNWELL\\twconfig.ini"));
    EXPECT_EQ(dos::GetDriveStatus(dos::kLastDrive)->kind, dos::DriveKind::Free);
    EXPECT_EQ(dos::CurrentDirectory(), "C:\\WINDOWS");
}

TEST_F(Configuration, SwitchWords)
{
    constexpr int kDefault = 'x';
    const std::tuple<std::string, int, std::string> cases[] = {
        {"K=yes", 1, "yes"}, {"K=Enabled", 1, "Enabled"},  {"K=n", 0, "n"},
        {"K=", 0, ""},       {"K=perhaps", kDefault, "x"}, {"", kDefault, "x"},
    };
    for (const auto& [line, value, text] : cases) {
        site::AddLocalFile("C:\\A.INI", "[S]\r\n" + line);
        const SwitchSetting setting = ISPRIVATEPROFILESTRINGENABLED("S", "K", kDefault, 256, "C:\\A.INI");
        EXPECT_EQ(setting.value, value) << line;
        EXPECT_EQ(setting.text, text) << line;
    }
}

TEST_F(Configuration, TheWorkstationOverridesBinderyEmulationTheOtherWayRound)
{
    const auto emulates = [] { return TWCONFIGURATION2("A", ConfigurationItem::BinderyEmulation); };
    const site::Server server = site::AddServer("A").InstallProduct("SYS:TARNWELL").LogIn();
    EXPECT_FALSE(emulates());
    server.AddFile("SYS:TARNWELL\\TWCONFIG.INI", kEmulation);
    EXPECT_TRUE(emulates());
    EXPECT_FALSE(TWCONFIGURATION2("A", ConfigurationItem::Product));
    SetModuleIni("[override]\r\nBinderyEmulation=1\r\n[host]\r\nBinderyEmulation=1\r\n");
    EXPECT_FALSE(emulates());
    SetModuleIni("[override]\r\nBinderyEmulation=1\r\n");
    EXPECT_TRUE(emulates());
}

TEST_F(Configuration, TheModuleIniIsNamedAfterTextFive)
{
    EXPECT_EQ(TWGETPRODUCTINI(), base::Format("%s\\%s", TWGETPRODUCTDIR(), TWPRODUCTSTRING(ProductText{5})));
    EXPECT_EQ(TWPRODUCTSTRING(ProductText{7}), "");
    SetModuleIni("[S]\r\nK=" + std::string(300, 'v'));
    EXPECT_EQ(TWGETTWINISTRING("S", "K"), std::string(127, 'v'));
}

TEST_F(Configuration, DatesTakeEitherKindOfYear)
{
    EXPECT_EQ(TWFORMATDATE(97, 3, 9), "03/09/1997");
    EXPECT_EQ(TWFORMATDATE(126, 3, 9), TWFORMATDATE(2026, 3, 9));
    EXPECT_EQ(TWFORMATTIME(14, 5, 9), "14:05:09");
}

TEST_F(Configuration, DatesFollowTheWorkstationsSettings)
{
    site::AddLocalFile("C:\\WINDOWS\\WIN.INI", "[intl]\r\niDate=1\r\nsDate=.\r\niTime=0\r\n");
    EXPECT_EQ(TWFORMATDATE(1997, 3, 9), "09.03.1997");
    EXPECT_EQ(TWFORMATTIME(0, 5, 9), "12:05:09 AM");
    EXPECT_EQ(TWFORMATTIME(13, 0, 0), "01:00:00 PM");
}

} // namespace
} // namespace twnet
