/*
 * Checks how a document deals with its file server: rights, the remembered default server,
 * directories from the home file, drive mappings and the clock. Servers are set up through
 * site::AddServer, and the document under test finds them by the name passed to SetServer. Calls
 * that need a connection are also tried before a server is set, where they must give false, 0 or
 * an empty text.
 */
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "unitdesk/devices/tests/model_test.h"
#include "unitdesk/shell/support/settings.h"

using namespace unitdesk;
using testing::ElementsAre;

namespace {

using Document = ModelTest;

constexpr std::string_view kHomeFile = "SYS:PUBLIC\\DECKHUB.HOM";

TEST_F(Document, SettingTheServerEmptiesItAndReadsTheRights)
{
    const auto server = site::AddServer("FS1").AddUser("PAT").GrantRights("PAT", {45, 48}).LogIn("PAT");
    doc.SetServer("FS1");
    EXPECT_TRUE(doc.HasRight(Right::Erase) && doc.HasRight(Right::Assign));
    EXPECT_FALSE(doc.HasRight(Right::Format));

    const NodeHandle changer = Report(Changer());
    hints.Take();
    doc.SetSelection(changer.Get());
    // Selecting the same node again must add no hint: both selections and the server change below
    // give just 19 and 20.
    doc.SetSelection(changer.Get());
    server.DenyRights("PAT", {45});
    // Setting the same server again must still read the rights anew and drop the nodes and the
    // selection.
    doc.SetServer(doc.ServerName());
    EXPECT_THAT(hints.Take(), ElementsAre(19, 20));
    EXPECT_FALSE(changer || doc.Selection() || doc.HasRight(Right::Erase));
}

TEST_F(Document, TheLastOneClosedNamesTheDefaultServer)
{
    // A temporary document is closed at the end of its statement, so the next one starts from the
    // setting that remains.
    CTSDoc().SetServer("FS2");
    EXPECT_EQ(CTSDoc().DefaultServer(), "FS2");
    {
        CTSDoc document;
        document.SetServer("FS1");
        // The document ends with no server, yet FS1, the last one it really showed, must become
        // the default.
        document.SetServer("");
    }
    EXPECT_EQ(CTSDoc().DefaultServer(), "FS1");
}

TEST_F(Document, OneThatShowedNoServerKeepsTheDefaultServer)
{
    // As when no server could be reached at all.
    CTSDoc().SetServer("FS2");
    // Covers a document that was never given a server; the next line covers one given an empty
    // name. Neither may overwrite FS2.
    CTSDoc();
    CTSDoc().SetServer("");
    EXPECT_EQ(Settings().GetString(kPreferences, "DefaultServer"), "FS2");
    EXPECT_EQ(CTSDoc().DefaultServer(), "FS2");
}

TEST_F(Document, DirectoriesComeFromTheHomeFile)
{
    const auto server = site::AddServer("FS1").LogIn();
    doc.SetServer("FS1");
    EXPECT_EQ(doc.GetTapeServerNlmDir(), "");
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {std::string("SYS:\\TW\0junk", 12), "SYS:\\TW\\DATABASE"},
        {std::string(300, 'A'), std::string(256, 'A') + "\\DATABASE"},
    };
    for (const auto& [content, directory] : cases) {
        server.AddFile(kHomeFile, content);
        EXPECT_EQ(doc.GetTapeServerDatabaseDir(), directory);
    }
}

TEST_F(Document, PathsAndDrivesLeadToItsOwnServer)
{
    site::AddServer("FS1").LogIn();
    // The home file on FS2 names FS1 on purpose. Drive G must still lead to FS2, which the content
    // "two" proves below.
    site::AddServer("FS2").AddFile(kHomeFile, "FS1/SYS:\\TW").AddFile("SYS:TW\\NLM\\A.CFG", "two").LogIn();
    EXPECT_FALSE(doc.UseServerConnection());
    EXPECT_EQ(doc.MapServerDrive("SYS:PUBLIC"), 0);

    doc.SetServer("FS2");
    ASSERT_TRUE(doc.UseServerConnection());
    EXPECT_TRUE(dos::Exists("SYS:TW\\NLM\\A.CFG"));
    // A failed mapping must not use up a letter: the next call still gets F.
    EXPECT_EQ(doc.MapServerDrive("SYS:MISSING"), 0);
    EXPECT_EQ(doc.MapServerDrive("SYS:PUBLIC"), 'F');
    EXPECT_EQ(doc.MapServerDrive(doc.GetTapeServerNlmDir()), 'G');
    EXPECT_EQ(dos::ReadFile("G:\\A.CFG").ValueOr(""), "two");
    doc.UnmapServerDrive('G');
    EXPECT_FALSE(dos::Exists("G:\\A.CFG"));
}

TEST_F(Document, TheServersClockIsPacked)
{
    const QDateTime moment({2003, 3, 1}, {14, 5, 9});
    site::AddServer("FS1").SetClockOffset(std::chrono::seconds(base::Now().secsTo(moment))).LogIn();
    EXPECT_EQ(doc.GetServerDateTime(), 0u);
    doc.SetServer("FS1");
    // Date in the high word: 2003 - 1980 = 23, then month and day. Time in the low word, with
    // seconds in steps of two, so 9 becomes 4.
    EXPECT_EQ(doc.GetServerDateTime(), (23u * 512 + 3 * 32 + 1) << 16 | (14 * 2048 + 5 * 32 + 4));
}

} // namespace
