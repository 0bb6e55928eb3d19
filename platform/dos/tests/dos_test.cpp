/*
 * Runs the dos functions for paths, files, drives and INI files against a test site and checks
 * their answers and the host files behind them. The tests on Volumes start with two servers that
 * hold the same path with different text, so the text read back tells which server a path led to.
 * A path without a server name follows the current connection, and a login decides what may be
 * read or written. Connections, drive mappings and the double-byte setting outlast the call that
 * makes them, so the order of statements within a test matters.
 */
#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "platform/dos/site_check.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"
#include "testing/core/small_disk.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dos {
namespace {

using namespace testing;

// Keeps the order in which FindFiles yields the files, and callers compare with ElementsAre, which
// checks order too. Directories and hidden files are left out unless their attribute is passed in
// include.
std::vector<std::string> Names(std::string_view pattern, Attributes include = 0)
{
    std::vector<std::string> names;
    for (const FileInfo& file : *FindFiles(pattern, include))
        names.push_back(file.name);
    return names;
}

using LocalDrive = twtest::SiteTest;

TEST_F(LocalDrive, WorksWithoutANetwork)
{
    EXPECT_THAT(MissingSiteMessage().value().toStdString(), HasSubstr("mksite"));
    ASSERT_TRUE(base::SaveFile(base::SiteDirectory() / "workstation/C/WINDOWS/Win.ini", "[a]\r\nb=1\r\n"));
    // A bare name is looked up in the Windows directory, and its case need not match the host's
    // Win.ini. The new key goes after the last one of its section with the same line ending, as
    // the next line reads back.
    EXPECT_TRUE(Profile("WIN.INI").WriteInt("a", "c", 2));
    EXPECT_EQ(*ReadFile("c:/windows/win.INI"), "[a]\r\nb=1\r\nc=2\r\n");
    EXPECT_EQ(WriteFile("C:\\NEW", "x"), kOk);
    EXPECT_THAT(Names("C:\\*.*", kDirectory), ElementsAre("NEW", "WINDOWS"));
    EXPECT_EQ(ReadFile("Q:\\X").Error(), kInvalidDrive);
    // No server was added in this test, so the path cannot be resolved and the write reports
    // failure.
    EXPECT_FALSE(Profile("FS1/SYS:X.INI").WriteInt("a", "b", 1));
}

// Logs in to FS1 but not to FS2. Hence a path that starts with SYS: leads to FS1 until a test
// changes the connection, and FS2 refuses reads until a test logs in there.
class Volumes : public twtest::SiteTest {
protected:
    const site::Server fs1 = site::AddServer("FS1").AddUser("PAT").AddFile("SYS:PUBLIC\\A.TXT", "one").LogIn();
    const site::Server fs2 = site::AddServer("FS2").AddFile("SYS:PUBLIC\\A.TXT", "two");
};

// The runtime directory lies on a small disk of its own; the site has room.
TEST_F(Volumes, AStartWithoutRoomInTheRuntimeDirectoryNamesItAndCallsNoSiteDamaged)
{
    struct Case {
        const char* name;
        twtest::DiskSize size;
        bool made; ///< whether the suite's directory there was made before the disk ran out
    };
    const Case cases[] = {
        {"full", {.bytes = 1 << 20}, true},
        {"without a free inode", {.inodes = 64}, true},
        {"without room for the suite's directory", {.inodes = 64}, false},
    };
    const base::HostPath disk = base::SiteDirectory().parent_path() / "runtime";
    for (const Case& test : cases) {
        // The lambda answers with a number, 0 for the expected message, and the expectations on it
        // stay outside. No value at all means that the small disk could not be set up.
        const auto answer = twtest::OnSmallDisk(disk, test.size, [&] {
            qputenv("XDG_RUNTIME_DIR", disk.c_str());
            const base::HostPath directory = disk / ("tarnwell-" + std::to_string(::getuid()));
            // Has to come before the disk is used up. In the last case it is left out, so making
            // the directory itself is what fails.
            if (test.made)
                ::mkdir(directory.c_str(), S_IRWXU);
            // Running out of inodes leaves bytes free but allows no new file, a different failure
            // from a full disk.
            if (test.size.inodes > 0)
                twtest::UseAllInodes(disk);
            else
                twtest::FillDisk(disk);
            // The fixture has servers, so the message comes from the failed query on the database
            // and not from the search for a site. An absent message becomes an empty text, which
            // fails the first check.
            const QString message = MissingSiteMessage().value_or("");
            return message.contains(QString::fromStdString(directory)) && message.contains("could not be written") &&
                           !message.contains("damaged")
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << test.name;
    }
}

TEST_F(Volumes, EveryFormLeadsToTheSameFile)
{
    for (const char* path : {"\\\\fs1\\sys\\public\\a.txt", "FS1/SYS:PUBLIC/A.TXT", "FS1\\SYS:\\PUBLIC\\A.TXT",
                             "SYS:SYSTEM\\..\\PUBLIC\\.\\A.TXT"})
        EXPECT_EQ(ReadFile(path).ValueOr(""), "one") << path;

    nw::SetCurrentConnection(fs2.LogIn().Connection());
    EXPECT_EQ(*ReadFile("SYS:PUBLIC\\A.TXT"), "two");
    // Once the current connection is gone, a path without a server fails instead of falling back
    // to FS1.
    nw::DetachFromFileServer(fs2.Connection());
    EXPECT_FALSE(ReadFile("SYS:PUBLIC\\A.TXT"));
}

TEST_F(Volumes, NoPathLeavesItsVolume)
{
    // OUT leads into another server's volume, LOOSE to a target that does not exist, and IN to a
    // file of the same volume. Only IN may be followed.
    create_directory_symlink(fs2.Locate("SYS:PUBLIC"), fs1.Locate("SYS:PUBLIC\\OUT"));
    create_symlink(base::SiteDirectory() / "nothing", fs1.Locate("SYS:PUBLIC\\LOOSE"));
    create_symlink(fs1.Locate("SYS:PUBLIC\\A.TXT"), fs1.Locate("SYS:PUBLIC\\IN"));
    for (const char* path : {"FS1/SYS:\\..\\..\\X", "SYS:PUBLIC\\OUT\\A.TXT", "SYS:PUBLIC\\LOOSE", "C:\\..\\X", "..\\X",
                             "\\\\FS1\\..\\FS2\\SYS\\X", "FS1/../FS2/SYS:X", "\\\\..\\workstation\\X", "FS2/SYS:X", ""})
        EXPECT_FALSE(Resolve(path, Access::Write)) << path;
    // The listing follows the same rule as Resolve: OUT and LOOSE are left out, while IN appears
    // as an ordinary file.
    EXPECT_THAT(Names("SYS:PUBLIC\\*.*", kDirectory), ElementsAre("A.TXT", "IN"));

    // Being attached is not enough to read, and the error says that the login is what is lacking.
    fs2.Attach();
    EXPECT_EQ(ReadFile("FS2/SYS:PUBLIC\\A.TXT").Error(), nw::kNotLoggedIn);
}

TEST_F(Volumes, ADoubleByteNameHidesNoSeparator)
{
    const base::HostPath outside = base::SiteDirectory().parent_path();
    ASSERT_TRUE(base::SaveFile(outside / "SECRET.TXT", "secret"));
    create_directory(outside / "OUT");
    // Named as the double-byte system spells it: a lead byte keeps its case.
    create_directory_symlink(outside / "OUT", fs1.Locate("SYS:PUBLIC") / "L\xC3\xA9");
    base::SetDoubleByteSystem(true);
    // Followed on the host, the link leads to OUT, and one step up from there lies SECRET.TXT. In
    // the first path the slash must still separate after a lead byte; in the second the backslash
    // belongs to the character before it.
    for (const char* path : {"SYS:PUBLIC\\L\xE9/..\\SECRET.TXT", "SYS:PUBLIC\\L\xE9\\..\\..\\SECRET.TXT"}) {
        EXPECT_NE(ReadFile(path).ValueOr(""), "secret") << path;
        WriteFile(path, "changed");
    }
    // The writes in the loop are not checked for their codes; what counts is that the file outside
    // still has its text.
    EXPECT_EQ(base::LoadFile(outside / "SECRET.TXT"), "secret");
    EXPECT_FALSE(Resolve("SYS:PUBLIC\\L\xE9/X", Access::Write));
    // Here the backslash ends the character, and the name is one beside the link.
    EXPECT_EQ(Resolve("SYS:PUBLIC\\L\xE9\\X", Access::Write)->parent_path(), fs1.Locate("SYS:PUBLIC"));
}

TEST_F(Volumes, ADoubleByteCharacterMayEndInABackslash)
{
    base::SetDoubleByteSystem(true);
    // Each of these characters has a backslash for its second byte.
    const std::string directory = "SYS:PUBLIC\\\x83\\\x83t\x83g";
    ASSERT_EQ(MakeDirectory(directory), kOk);
    ASSERT_EQ(WriteFile(directory + "\\\x95\\.TXT", "x"), kOk);
    EXPECT_EQ(ReadFile(directory + "\\\x95\\.TXT").ValueOr(""), "x");
    // The name comes back byte for byte. Its second bytes t and g stay lower-case, which raising
    // the case of single bytes would spoil.
    EXPECT_THAT(Names("SYS:PUBLIC\\*.*", kDirectory), ElementsAre("A.TXT", "\x83\\\x83t\x83g"));
    EXPECT_THAT(Names(directory + "\\*.TXT"), ElementsAre("\x95\\.TXT"));
    EXPECT_EQ(DeleteFile(directory + "\\\x95\\.TXT"), kOk);
}

TEST_F(Volumes, AListedNameIsOneName)
{
    // Gives the first name below a real target: read as a path from PUBLIC, ..\SYSTEM\X.TXT would
    // lead to this file.
    fs1.AddFile("SYS:SYSTEM\\X.TXT", "x");
    // The host takes backslash and colon as ordinary characters, so each of these is one file in
    // PUBLIC. To a DOS program the name would read as a path, so the listing leaves it out.
    for (const char* name : {"..\\SYSTEM\\X.TXT", "\xE2\x80\xA6\\..\\X.TXT", "SYS:X.TXT", "C:X.TXT"})
        ASSERT_TRUE(base::SaveFile(fs1.Locate("SYS:PUBLIC") / name, "x")) << name;
    EXPECT_THAT(Names("SYS:PUBLIC\\*.TXT"), ElementsAre("A.TXT"));
    base::SetDoubleByteSystem(true);
    EXPECT_THAT(Names("SYS:PUBLIC\\*.TXT"), ElementsAre("A.TXT"));
}

TEST_F(Volumes, AMappedDriveHasItsOwnRootAndDirectory)
{
    const int z = DriveNumber('z');
    EXPECT_EQ(SetDriveBase(z, fs1.Connection(), "SYS:NONE"), kPathNotFound);
    EXPECT_EQ(SetDriveBase(3, fs1.Connection(), "SYS:"), nw::kDriveInUse);
    EXPECT_EQ(SetDriveBase(z, fs1.Connection(), "sys:public"), kOk);
    EXPECT_EQ(GetDriveStatus(z)->Root(), "FS1/SYS:PUBLIC");
    // The mapped directory is the root of the drive, and no step up leads out of it.
    EXPECT_FALSE(Resolve("Z:\\..\\SYSTEM"));

    EXPECT_EQ(MakeDirectory("Z:\\sub"), kOk);
    // Changes the directory that Z: remembers, not the current drive; CurrentDirectory therefore
    // stays on C: until SetCurrentDrive.
    EXPECT_EQ(ChangeDirectory("Z:SUB"), kOk);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    EXPECT_EQ(SetCurrentDrive(z), kOk);
    EXPECT_EQ(CurrentDirectory(), "Z:\\SUB");
    // From Z:\SUB one step up is the drive's root, SYS:PUBLIC, so this path is still inside the
    // mapping.
    EXPECT_EQ(ParsePath("..\\A.TXT")->Text(), "FS1/SYS:PUBLIC\\A.TXT");

    nw::DetachFromFileServer(fs1.Connection());
    EXPECT_EQ(GetDriveStatus(z)->kind, DriveKind::Free);
}

// F: is made by a program for itself and left behind when that program is killed; G: is the workstation's, and H: this
// running program's own.
TEST_F(Volumes, ADriveThatAProgramMappedForItselfIsFreeOnceThatProgramHasEnded)
{
    const int f = DriveNumber('F');
    const int g = DriveNumber('G');
    const int h = DriveNumber('H');
    ASSERT_EQ(SetDriveBase(g, fs1.Connection(), "SYS:PUBLIC"), kOk);
    ASSERT_EQ(SetDriveBase(h, fs1.Connection(), "SYS:PUBLIC", MappingFor::ThisProgram), kOk);
    const pid_t program = ::fork();
    // The child reports by exit status and leaves with _exit, so that it does not run on into the
    // rest of the test. H: is visible to it because the parent that mapped it is still running.
    if (program == 0) {
        if (GetDriveStatus(h)->kind != DriveKind::Network)
            ::_exit(1);
        if (SetDriveBase(f, fs1.Connection(), "SYS:PUBLIC", MappingFor::ThisProgram).Failed())
            ::_exit(2);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(program, &status, 0);
    // An exit status of 1 or 2 tells which step failed in the child. Only death by the signal
    // shows that it mapped F: and ended without tidying up.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended with " << WEXITSTATUS(status);

    const auto kinds = [&] {
        return std::vector{GetDriveStatus(f)->kind, GetDriveStatus(g)->kind, GetDriveStatus(h)->kind};
    };
    EXPECT_THAT(kinds(), ElementsAre(DriveKind::Free, DriveKind::Network, DriveKind::Network));
    // The leftover mapping does not stand in the way of a new one, and the new root replaces the
    // old.
    EXPECT_EQ(SetDriveBase(f, fs1.Connection(), "SYS:SYSTEM", MappingFor::ThisProgram), kOk);
    EXPECT_EQ(GetDriveStatus(f)->Root(), "FS1/SYS:SYSTEM");
    EXPECT_THAT(kinds(), ElementsAre(DriveKind::Network, DriveKind::Network, DriveKind::Network));
}

TEST_F(Volumes, TrusteeRightsDecide)
{
    fs1.AddFile("SYS:SYSTEM\\KEY", "k")
        .AddFile("SYS:PUBLIC\\P.INI", "[a]\r\nb=1")
        .AddDirectory("SYS:HOME\\PAT")
        .AddTrustee("SYS:HOME\\PAT", "PAT", nw::kRightCreate | nw::kRightRead)
        .LogIn("PAT");
    // SYSTEM is missing because PAT has no rights there. HOME shows because a directory below it
    // grants some.
    EXPECT_THAT(Names("SYS:*.*", kDirectory), ElementsAre("HOME", "LOGIN", "PUBLIC"));
    EXPECT_FALSE(ReadFile("SYS:SYSTEM\\KEY"));
    EXPECT_EQ(WriteFile("SYS:PUBLIC\\A.TXT", ""), kAccessDenied);
    EXPECT_EQ(Profile("SYS:PUBLIC\\P.INI").GetInt("a", "b", 0), 1);
    EXPECT_FALSE(Profile("SYS:PUBLIC\\P.INI").WriteInt("a", "b", 2));
    EXPECT_EQ(WriteFile("SYS:HOME\\PAT\\N", "n"), kOk);
    EXPECT_EQ(GetFileInfo("SYS:HOME\\PAT\\N")->owner, fs1.UserId("PAT"));
    // PAT owns the file and may create and read here, but was not given the right to delete, and
    // owning the file does not replace it.
    EXPECT_EQ(DeleteFile("SYS:HOME\\PAT\\N"), kAccessDenied);
}

TEST_F(Volumes, ARecordFileJournalHasTheRightsOfItsFile)
{
    fs1.InstallProduct().AddFile("SYS:TARNWELL\\DATABASE\\TWPASSWD.DB", "logins");
    // What a writer that was killed leaves beside its file, with some of that file's pages.
    const base::HostPath database = fs1.Locate("SYS:TARNWELL\\DATABASE");
    ASSERT_TRUE(base::SaveFile(database / "TWPASSWD.DB-journal", "logins"));
    ASSERT_TRUE(base::SaveFile(database / "TWOBJECT.DB-journal", "names"));
    fs1.LogIn("PAT");

    // PAT may not see the password file, so its journal is reported as not found rather than as
    // denied, whatever the case or form of the path.
    for (const char* path : {"SYS:TARNWELL\\DATABASE\\TWPASSWD.DB-JOURNAL", "\\\\FS1\\SYS\\TARNWELL\\DATABASE\\"
                                                                            "twpasswd.db-journal"}) {
        EXPECT_EQ(ReadFile(path).Error(), kFileNotFound) << path;
        EXPECT_FALSE(Resolve(path)) << path;
    }
    // The other journal stays listed and readable, so it is the file a journal belongs to that
    // decides, not the ending of its name.
    EXPECT_THAT(Names("SYS:TARNWELL\\DATABASE\\*.*"), ElementsAre("TWOBJECT.DB-JOURNAL"));
    EXPECT_EQ(ReadFile("SYS:TARNWELL\\DATABASE\\TWOBJECT.DB-JOURNAL").ValueOr(""), "names");
}

TEST_F(Volumes, FilesKeepTheirDatesAndAttributes)
{
    EXPECT_EQ(WriteFile("SYS:NONE\\B", ""), kPathNotFound);
    EXPECT_EQ(WriteFile("SYS:B", "old"), kOk);
    // Makes the next save fail. The old content has to survive, which the size of 3 in the listing
    // below confirms: "old", not the five bytes of "newer".
    base::FailNext("SaveFile");
    EXPECT_EQ(WriteFile("SYS:B", "newer"), kWriteFault);

    EXPECT_EQ(SetAttributes("SYS:B", kReadOnly | kHidden | kMigrated), kOk);
    EXPECT_EQ(WriteFile("SYS:B", "newer"), kAccessDenied);
    // A read-only file can be renamed, though it can be neither written nor deleted until its
    // attributes are cleared.
    EXPECT_EQ(Rename("SYS:B", "SYS:C"), kOk);
    EXPECT_THAT(Names("SYS:*"), IsEmpty());
    EXPECT_THAT(*FindFiles("SYS:*", kHidden),
                ElementsAre(FieldsAre("C", kReadOnly | kHidden | kMigrated, 3, base::Now(), fs1.UserId())));

    EXPECT_EQ(DeleteFile("SYS:C"), kAccessDenied);
    EXPECT_EQ(SetAttributes("SYS:C", 0), kOk);
    EXPECT_EQ(DeleteFile("SYS:C"), kOk);
    EXPECT_EQ(GetFileInfo("SYS:C").Error(), kFileNotFound);
}

} // namespace
} // namespace dos
