#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "twsnapin/exports/tests/utilities_test.h"

namespace {

using twtest::Buffer;
constexpr const char* kUntouched = "untouched";

class Paths : public twtest::UtilitiesTest {
protected:
    Paths() { site::AddLocalFile("C:\\DATA\\OLD.TXT", "12345"); }

    static site::Server Network() { return site::AddServer("FS1").AddFile("SYS:DATA\\A.TXT", "abc").LogIn(); }
    static bool IsFree(int drive) { return dos::GetDriveStatus(drive)->kind == dos::DriveKind::Free; }
};

TEST_F(Paths, AreIdentifiedAndBrokenUp)
{
    const struct {
        const char* path;
        int kind;
        const char* fixed;
        std::array<std::string, 3> parts;
    } cases[] = {
        {R"(\\SRV\VOL\DIR\F)", TW_PATH_UNC, nullptr, {R"(\\SRV)", "VOL", R"(\DIR\F)"}},
        {R"(\\SRV\VOL)", TW_PATH_UNC, nullptr, {R"(\\SRV)", "VOL", kUntouched}},
        {"HD::Folder", TW_PATH_MACINTOSH, nullptr, {kUntouched, "HD:", ":Folder"}},
        {"mac@zone/HD:Folder", TW_PATH_MACINTOSH, nullptr, {"mac@zone", "HD:", "Folder"}},
        {"VOLUME:", TW_PATH_MACINTOSH, nullptr, {kUntouched, "VOLUME:", ""}},
        {"host//usr/file", TW_PATH_UNIX, nullptr, {"host", "", "/usr/file"}},
        {"/usr/file", TW_PATH_UNIX, nullptr, {kUntouched, "", "/usr/file"}},
        {"C:/DATA/X", TW_PATH_PC, R"(C:\DATA\X)", {"", "C:", R"(\DATA\X)"}},
        {"srv/SYS:PUBLIC/X", TW_PATH_NETWARE, R"(srv/SYS:PUBLIC\X)", {"SRV", "SYS:", R"(PUBLIC\X)"}},
        {"SYS:PUBLIC", TW_PATH_OTHER, nullptr, {kUntouched, kUntouched, kUntouched}},
        {"DIR/README", TW_PATH_OTHER, nullptr, {kUntouched, kUntouched, kUntouched}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Buffer path(c.path), server, volume, directory;
        EXPECT_EQ(BREAKUPPATH(path, server, volume, directory), c.kind);
        EXPECT_EQ((std::array{server.Text(), volume.Text(), directory.Text()}), c.parts);
        EXPECT_EQ(IDENTIFYPATH(path), c.kind);
        EXPECT_EQ(path.Text(), c.fixed ? c.fixed : c.path);
    }
}

TEST_F(Paths, AreSplitByTheirKind)
{
    for (const auto& [text, result, directory, last] : {
             std::tuple{"C:/DATA/X", 1, "C:\\DATA", "X"},
             {R"(\\SRV\VOL\F)", 1, R"(\\SRV\VOL)", "F"},
             {"host//file", 1, "host", "file"},
             {"HD::Folder", 1, "HD", "Folder"},
             {"C:FILE", 1, "C:FILE", kUntouched},
             {"SRV/SYS:A/B", 0, "SRV/SYS:A\\B", kUntouched},
         }) {
        Buffer path(text), name;
        EXPECT_EQ(SPLITPATH(path, name), result) << text;
        EXPECT_EQ(path.Text(), directory);
        EXPECT_EQ(name.Text(), last);
    }
}

TEST_F(Paths, LoseTheirFirstAndLastLevels)
{
    using Levels = std::array<std::string, 5>;
    for (const auto& [path, expected] : std::initializer_list<std::pair<const char*, Levels>>{
             {R"(C:\DATA\F.TXT)", {"C:", R"(\DATA\F.TXT)", "C:\\DATA", "\\F.TXT", "F.TXT"}},
             {"SRV/SYS:DATA", {"SRV", "SYS:DATA", "SRV/SYS:", ":DATA", "DATA"}},
             {"DIR\\SUB", {"DIR", "\\SUB", "DIR", "\\SUB", "SUB"}},
             {"\\DIR\\SUB", {"\\", "DIR\\SUB", "\\DIR", "\\SUB", "SUB"}},
             {"FILE", {kUntouched, kUntouched, "", kUntouched, kUntouched}},
         }) {
        Buffer first, rest, directory, last, name;
        GETFIRSTLEVEL(path, first);
        REMOVEFIRSTLEVEL(path, rest);
        EXPECT_EQ(REMOVELASTLEVEL(path, directory, last), GETLASTLEVEL(path, name));
        EXPECT_EQ((Levels{first.Text(), rest.Text(), directory.Text(), last.Text(), name.Text()}), expected) << path;
    }
}

TEST_F(Paths, AreSqueezedForDisplay)
{
    for (const auto& [path, maximum, expected] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {R"(C:\ALPHA\BRAVO\CHARLIE\DELTA\ECHO\F.TXT)", 30, R"(C:\ALPHA\...\ECHO\F.TXT)"},
             {R"(C:\ALPHA\A_VERY_LONG_NAME_OF_A_FILE.TXT)", 24, R"(C:\...\F_A_FILE.TXT)"},
             {R"(C:\ALPHA\BRAVO)", 30, nullptr},
             {R"(C:\ALPHA\BRAVO)", 0, nullptr},
             {"A_VERY_LONG_NAME_WITHOUT_ANY_LEVELS", 30, nullptr},
         }) {
        Buffer out;
        EXPECT_EQ(SQUEEZEPATH(path, maximum, out), expected != nullptr) << path;
        EXPECT_EQ(out.Text(), expected ? expected : path);
    }
}

TEST_F(Paths, AreValidated)
{
    Network();
    const struct {
        const char* path;
        int flags;
        int code;
        const char* prefix = nullptr;
    } cases[] = {
        {"", 0, TW_EMPTY},
        {"", TW_MAY_BE_EMPTY, TW_VALID},
        {"C:\\", 0, TW_VALID},
        {"Q:", TW_NAMES_FILE, TW_INVALID_DRIVE},
        {"FS1/SYS:", 0, TW_VALID},
        {"FS1/NONE:", 0, TW_INVALID_DRIVE},
        {"C:\\NONE", 0, TW_NOT_FOUND_ON_VOLUME},
        {"NONE", TW_NAMES_FILE, TW_NOT_FOUND},
        {"C:\\DATA\\OLD.TXT", TW_NAMES_FILE, TW_IS_FILE},
        {"C:\\DATA\\OLD.TXT", TW_ANY_ENTRY_IS_DIRECTORY, TW_VALID},
        {"C:\\DATA\\OLD.TXT", TW_NO_DIRECTORY, TW_VALID},
        {"C:\\DATA", TW_NO_DIRECTORY, TW_IS_DIRECTORY},
        {"C:\\DATA\\EIGHT678.TXT", TW_NAMES_FILE, TW_VALID},
        {"FS1/SYS:NEW.TXT", TW_NO_DIRECTORY, TW_VALID},
        {R"(\\FS1\SYS\NEW.TXT)", TW_NAMES_FILE, TW_VALID},
        {"C:\\NONE\\NEW.TXT", TW_NAMES_FILE, TW_NOT_FOUND_ON_VOLUME},
        {"C:\\DATA\\NINE56789", TW_NAMES_FILE, TW_WANTED_NAME_TOO_LONG},
        {"C:\\DATA\\NINE56789", TW_NO_DIRECTORY, TW_NAME_TOO_LONG},
        {"C:\\DATA", TW_NEEDS_PREFIX, TW_OUT_OF_BOUNDS, "c:\\"},
        {"C:\\DATA", TW_NEEDS_PREFIX | TW_NEEDS_DRIVE, TW_VALID, "FS1/"},
        {"FS1/SYS:DATA", TW_NEEDS_DRIVE, TW_OUT_OF_BOUNDS},
        {"FS1/SYS:DATA", TW_NEEDS_DRIVE | TW_NO_DRIVE_NEEDED, TW_VALID},
    };
    for (const auto& c : cases) {
        Buffer path(c.path);
        EXPECT_EQ(VALIDPATHCHECK(path, c.flags, c.prefix, nullptr), c.code) << c.path << ' ' << c.flags;
        EXPECT_EQ(path.Text(), c.path);
    }
    EXPECT_TRUE(IsFree(26));

    Buffer name("NEW.TXT");
    EXPECT_EQ(VALIDPATHCHECK(name, TW_NAMES_FILE, nullptr, "C:\\DATA"), TW_VALID);
    EXPECT_EQ(name.Text(), "C:\\DATA\\NEW.TXT");
    Buffer drive("C:  ");
    EXPECT_EQ(ISDRIVEFORMAT(drive), 1);
    EXPECT_EQ(drive.Text(), "C:");
}

TEST_F(Paths, BorrowTheLastFreeDriveAndGiveItBack)
{
    Network();
    Buffer first("FS1/SYS:DATA", 0), second("FS1/SYS:\\DATA\\A.TXT");
    EXPECT_EQ(NWAUTOMAPPATH(first), 26);
    EXPECT_EQ(first.Text(), "z:\\");
    dos::ChangeDirectory("C:\\DATA");
    EXPECT_EQ(NWAUTOMAPUPTOVOLUME(second), 25);
    EXPECT_EQ(second.Text(), "y:\\DATA\\A.TXT");
    EXPECT_EQ(FILESIZE(second), 3U);
    EXPECT_EQ(NWTRANSLATEDRIVELETTER(second), 1);
    EXPECT_EQ(second.Text(), "FS1/SYS:DATA\\A.TXT");

    dos::SetCurrentDrive(25);
    EXPECT_EQ(VALIDREMOTEDRIVE("FS1/SYS:", 0), TW_VALID);
    EXPECT_EQ(NWDELETEMAPPEDDRIVE(25), 1);
    EXPECT_EQ(dos::CurrentDirectory(), "C:\\DATA");
    EXPECT_EQ(NWDELETEMAPPEDDRIVE(25), 0);

    for (const char* text : {"SYS:DATA", "FS1/SYS:NONE", "FS9/SYS:DATA"}) {
        Buffer path(text);
        EXPECT_EQ(NWAUTOMAPPATH(path), 0) << text;
        EXPECT_EQ(path.Text(), text);
    }
}

TEST_F(Paths, GiveSizesAndFileInformation)
{
    Network()
        .AddFile("SYS:DATA\\B.TXT", "hidden", QDateTime({1996, 5, 17}, {13, 45, 10}))
        .AddDirectory("SYS:DATA\\SUB");
    ASSERT_TRUE(dos::SetAttributes("FS1/SYS:DATA\\B.TXT", dos::kHidden | 0x1000).Ok());
    ASSERT_TRUE(dos::WriteFile("FS1/SYS:MINE.TXT", "").Ok());

    TWFileInformation file{};
    Buffer owner("", TW_NAME_SIZE);
    EXPECT_EQ(NWGETFILEINFORMATIONBYPATH("FS1/SYS:MINE.TXT", &file, owner), 1);
    EXPECT_EQ(owner.Text(), "SUPERVISOR");
    EXPECT_EQ(NWGETFILEINFORMATIONBYPATH("FS1/SYS:DATA\\b.txt", &file, owner), 1);
    EXPECT_EQ(owner.Text(), "");
    EXPECT_STREQ(file.name, "B.TXT");
    EXPECT_EQ(+file.lastUpdateDateAndTime, 0x20B16DA5U);
    EXPECT_EQ(NWGETFILEINFORMATIONBYPATH("C:/DATA/OLD.TXT", &file, nullptr), 0);
    uint8_t attributes = 0, extended = 0;
    EXPECT_EQ(NWGETFILEATTRIBUTES("FS1/SYS:DATA\\B.TXT", &attributes, &extended), 1);
    EXPECT_EQ(attributes, dos::kHidden);
    EXPECT_EQ(extended, 0x10);

    TWDirectoryInfo directory{};
    EXPECT_EQ(LOCALDIRECTORYINFO("FS1/SYS:DATA\\*.*", &directory), 0);
    EXPECT_EQ(std::tuple(+directory.entries, +directory.files, +directory.subdirectories, +directory.totalBytes),
              std::tuple(3, 2, 1, 9U));
    EXPECT_EQ(LOCALDIRECTORYINFO("C:\\DATA\\*.DOC", &directory), 1);
    EXPECT_EQ(+directory.entries, 0);
    EXPECT_EQ(FILESIZE("C:\\DATA"), 0U);

    TWVolumeInfo volume{};
    EXPECT_EQ(LOCALDISKINFO("Q:", &volume), 0);
    NWVOLUMEINFO("FS1", "SYS", &volume);
    EXPECT_GT(+volume.totalBytes, 0U);

    EXPECT_EQ(EXEFILE("SETUP.exe"), 1);
    EXPECT_EQ(EXEFILE("A.B.EXE"), 0);
    EXPECT_EQ(NWSYSTEMFILE("NET$OBJ.SYS"), 1);
    EXPECT_EQ(NWSYSTEM286FILE("NET$OBJ.SYS"), 0);
}

// The sanitizers judge most of this one.
TEST_F(Paths, OddInputStaysWithinItsBuffers)
{
    Network();
    base::SetDoubleByteSystem(true);
    const std::string longName(5000, 'x');
    for (const std::string& text : std::vector<std::string>{
             "", "\\", "\\\\", "\\\\\\", "/", "//", ":", "::", "/:", "a/:", ":/\\", "  ", "\x95", "\\\x95", longName,
             std::string(5000, '\\'), "C:\\" + longName, "FS1/SYS:" + longName, "\\\\" + longName + "\\" + longName}) {
        SCOPED_TRACE(text.substr(0, 12));
        const auto exact = [&] { return Buffer(text, 0); };
        Buffer a, b, c;
        for (auto edit : {IDENTIFYPATH, FIXPATHTOBACKSLASH, ISDRIVEFORMAT, REMOVERIGHTSPACES})
            edit(exact());
        for (auto level : {GETFIRSTLEVEL, GETLASTLEVEL, REMOVEFIRSTLEVEL})
            level(exact(), a);
        for (auto breakUp : {BREAKUPPATH, BREAKUPPATHMAC, BREAKUPPATHUNIX, BREAKUPPATHMSNET})
            breakUp(exact(), a, b, c);
        for (auto split : {SPLITUNIXPATH, SPLITMACPATH})
            split(exact(), a);
        SPLITPATH(exact(), a);
        REMOVELASTLEVEL(exact(), a, b);
        for (const int maximum : {1, 2, 40, 4000})
            SQUEEZEPATH(exact(), maximum, a);
        for (auto validate : {VALIDLOCALDRIVE, VALIDREMOTEDRIVE, VALIDDRIVE, VALIDDIRECTORY, VALIDPATH})
            validate(exact(), TW_ACCEPT_UNC);
        VALIDPATHCHECK(exact(), TW_NAMES_FILE, nullptr, nullptr);
        VALIDPATHCHECK(Buffer(text), TW_NAMES_FILE, nullptr, longName.c_str());
        NWTRANSLATEDRIVELETTER(Buffer(text));
        NWDELETEMAPPEDDRIVE(NWAUTOMAPUPTOVOLUME(Buffer(text)));
        EXPECT_TRUE(IsFree(26));
    }
}

} // namespace
