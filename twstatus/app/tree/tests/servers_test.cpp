/*
 * Checks what appears below servers, directory trees and local drives, and how settings, options
 * and logins decide it. Tests arrange the site first, create the tree through the fixture and
 * compare the texts of children, the pictures and the notices to the owner. One test also watches
 * the database calls themselves, to see in what batches names are read.
 */
#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "standins/twdb/control.h"
#include "twstatus/app/tree/tests/network_tree_test.h"

namespace twdb {

// GoogleTest finds this through the namespace of the call and uses it in failure messages. A call
// without a directory goes on with the read that an earlier call began.
void PrintTo(const NameReadCall& call, std::ostream* out)
{
    *out << (call.directory ? *call.directory : "(going on)") << ", " << call.blockSize << " bytes for " << call.names
         << " of " << call.width << ", " << call.stored << " stored";
}

} // namespace twdb

using namespace twstatus;
using outline::Check;

namespace {

using Servers = NetworkTreeTest;

TEST_F(Servers, AVolumeListsItsBinderyDirectoriesAndFilesWithTheirPictures)
{
    // \xC4 is Ä as one byte: paths keep the byte, while the text of the item holds the character.
    fs1.AddFile("SYS:D\xC4TA\\RUN.EXE", "").AddFile("SYS:D\xC4TA\\OLD.TXT", "").AddFile("SYS:D\xC4TA\\NET$OBJ.SYS", "");
    dos::SetAttributes("FS1/SYS:D\xC4TA\\OLD.TXT", dos::kMigrated | dos::kHidden);
    // This file is missing from the listing below, while the hidden OLD.TXT is shown.
    dos::SetAttributes("FS1/SYS:D\xC4TA\\NET$OBJ.SYS", dos::kSystem);
    Create(kCategoryServers, kOptionFiles | kOptionBindery);
    EXPECT_EQ(Open("Tarnwell Servers"), "FS1");
    EXPECT_EQ(Open("FS1"), "SYS:");
    EXPECT_EQ(Open("SYS:"), "Bindery|DÄTA|LOGIN|MAIL|PUBLIC|SYSTEM|TARNWELL");
    EXPECT_EQ(Open("DÄTA"), "OLD.TXT|RUN.EXE");
    EXPECT_TRUE(Shows("OLD.TXT", TreePicture::TreeMigratedFile));
    EXPECT_TRUE(Shows("RUN.EXE", TreePicture::TreeProgram));
    EXPECT_TRUE(Item("RUN.EXE").Has(outline::kNoExpandBox));
    EXPECT_EQ(BuildItemPath(Item("RUN.EXE"), Leaves::With), "FS1/SYS:\\D\xC4TA\\RUN.EXE");
    EXPECT_EQ(BuildRelativeDirPath(Item("RUN.EXE")), "\\D\xC4TA");
    EXPECT_EQ(FindVolumeAncestor(Item("RUN.EXE")), &Item("SYS:"));
    EXPECT_EQ(RecordOf(Item("FS1"))->third, "FS1/SYS:\\TARNWELL\\DATABASE");
    user.Show(&owner);

    twnet::NWSETTWINISTRING("Browser", "HSM", "0");
    fs1.SetVersion(4, 10);
    tree->SetPathAndReload("FS1/SYS:\\D\xC4TA");
    tree->ExpandSelected();
    EXPECT_TRUE(Shows("OLD.TXT", TreePicture::TreeFile));
    EXPECT_FALSE(Children(&Item("SYS:")).contains("Bindery"));
}

TEST_F(Servers, AListingStopsWhenTheTreeHoldsTheLimit)
{
    twnet::NWSETTWINISTRING("Browser", "Limit", "5");
    Create(kCategoryServers, 0, "FS1/SYS:");
    // Tarnwell Servers, FS1 and SYS: are three items, so two directories reach the limit of 5, and
    // PUBLIC and those after it are left out.
    EXPECT_EQ(Open("SYS:"), "LOGIN|MAIL");
    EXPECT_EQ(tree->ItemList().GetCount(), 5);
    EXPECT_EQ(Told(), "limit");
}

TEST_F(Servers, AServerOpensOnlyAfterTheOwnerHasLoggedIn)
{
    const site::Server fs2 = site::AddServer("FS2").InstallProduct().RunEngine();
    Create(kCategoryServers);
    EXPECT_EQ(Open("Tarnwell Servers"), "FS1|FS2");
    EXPECT_EQ(Open("FS2"), "");
    EXPECT_EQ(Told(), "login");
    EXPECT_EQ(RecordOf(Item("FS2"))->third, "");

    // The reload during the login replaces the items while one of them is being expanded.
    // ExpandBranch must then give up with 0 and without the notice "in", although the login itself
    // answered true.
    logIn = [this](CTreeItem&) { return tree->ReloadTree(), true; };
    EXPECT_EQ(tree->ExpandBranch(2, &Item("FS2")), 0);
    EXPECT_EQ(Told(), "login");

    logIn = [&](CTreeItem&) { return fs2.LogIn(), true; };
    Open("Tarnwell Servers");
    EXPECT_EQ(Open("FS2"), "SYS:");
    EXPECT_EQ(Told(), "login in");
    Open("SYS:");
    EXPECT_EQ(RecordOf(Item("FS2"))->third, "FS2/SYS:\\TARNWELL\\DATABASE");
}

TEST_F(Servers, SettingsAndOptionsChooseWhichServersAreListed)
{
    site::AddServer("FS2").InstallProduct().RunEngine();
    site::AddServer("FILES");
    // RETIRED is a record with no server in the site, so it tells the database list from the live
    // one.
    Store<records::ObjectRecord>({{.type = 4, .name = "RETIRED"}});
    const auto list = [this](std::uint16_t category, std::uint16_t options) {
        Create(kCategoryFlatList | category, options);
        return Children();
    };
    EXPECT_EQ(list(kCategoryFileServers, 0), "FILES|FS1|FS2");
    EXPECT_EQ(list(kCategoryServers, 0), "FS1|FS2");
    EXPECT_EQ(list(kCategoryServers, kOptionLoggedInOnly), "FS1");
    EXPECT_EQ(list(kCategoryServers, kOptionDatabaseServers), "RETIRED");
    EXPECT_EQ(list(kCategoryServers, kOptionCheckedOnly), "");
    twnet::NWSETTWINISTRING("Browser", "QSServers", "0");
    EXPECT_EQ(list(kCategoryServers, 0), "FS1");
}

TEST_F(Servers, DatabaseServerNamesAreReadTwentyAtATimeUntilABatchFallsShort)
{
    std::vector<twdb::NameReadCall> calls;
    twdb::ObserveNameReads([&](const twdb::NameReadCall& call) { calls.push_back(call); });
    const auto batches = [](std::initializer_list<int> stored) {
        std::vector<twdb::NameReadCall> expected;
        // The first call names the directory; the exchange leaves it empty for the calls that go
        // on. 20 names of 50 bytes make the block of 1000.
        std::optional<std::string> directory = "FS1/SYS:\\TARNWELL\\DATABASE";
        for (const int each : stored)
            expected.push_back({std::exchange(directory, std::nullopt), 1000, 20, 50, each});
        return expected;
    };
    const struct {
        int names;
        std::vector<twdb::NameReadCall> calls;
    } cases[] = {
        {0, batches({0})},      {19, batches({19})},        {20, batches({20, 0})},
        {21, batches({20, 1})}, {45, batches({20, 20, 5})},
    };
    int stored = 0;
    for (const auto& [names, expected] : cases) {
        std::vector<records::ObjectRecord> servers;
        // The counter is kept between the cases, so each one adds the records still missing: 0,
        // 19, 1, 1 and 24.
        for (; stored < names; ++stored) {
            servers.push_back({.id = static_cast<records::ObjectId>(stored + 1),
                               .type = twdb::kServerObject,
                               .name = base::Format("SERVER%02d", stored)});
        }
        Store(servers);
        calls.clear();
        Create(kCategoryFlatList | kCategoryServers, kOptionDatabaseServers);
        // Splitting an empty text would otherwise give one empty part, and 0 names would count as
        // 1.
        const QStringList children = Children().split('|', Qt::SkipEmptyParts);
        EXPECT_EQ(calls, expected) << names;
        EXPECT_EQ(children.size(), names) << names;
        EXPECT_EQ(children.value(0), names > 0 ? "SERVER00" : "") << names;
        // For 0 names the index is -1, where value gives an empty string.
        EXPECT_EQ(children.value(names - 1), names > 0 ? base::Format("SERVER%02d", names - 1).c_str() : "") << names;
    }
    // The observer refers to the local list of calls and must not outlive it.
    twdb::ObserveNameReads(nullptr);
}

TEST_F(Servers, ARestoredFlatListKeepsOnlyTheRestoredChecks)
{
    site::AddServer("FS2").LogIn();
    const Organization restored{{.first = "FS2"}};
    Create(kCategoryFlatList | kCategoryFileServers, 0, {}, kTreeCheckBoxes, &restored);
    EXPECT_EQ(Children(), "FS1|FS2");
    EXPECT_EQ(tree->NextCheckedItem(Item("FS1")), &Item("FS2"));
    EXPECT_EQ(tree->SavedPath(), "FS1");
}

TEST_F(Servers, OnlyTheCurrentDirectoryTreeIsBrowsed)
{
    site::AddTree("ACME", "O=Acme")
        .AddContainer("OU=Sales.O=Acme")
        .AddUser("CN=Smith.OU=Sales.O=Acme")
        .AddServer("DS1")
        .LogIn();
    site::AddTree("OTHER", "O=Other").AddServer("DS2");
    Create(kCategoryDSTrees);
    EXPECT_EQ(Open("Directory Trees"), "ACME|OTHER");
    EXPECT_TRUE(Shows("ACME", TreePicture::TreeCurrentDSTree));
    EXPECT_EQ(Open("OTHER"), "");
    EXPECT_EQ(RecordOf(Item("OTHER"))->second, "DS2");
    // Just the next call fails, so the second Open must try again and not take the failed read for
    // an empty tree.
    base::FailNext("DSCreateContext");
    EXPECT_EQ(Open("ACME"), "");
    EXPECT_EQ(Open("ACME"), "Acme");
    EXPECT_TRUE(Open("Acme").startsWith("Sales|Admin"));
    EXPECT_EQ(Open("Sales"), "Smith");
    EXPECT_EQ(BuildDSName(Item("Smith"), Leaves::With), "Smith.Sales.Acme");
    tree->SetCurrentRow(tree->RowOf(&Item("Smith")));
    tree->UpdateSelectionRecord();
    // For an object the path ends at its container, and its own name stands apart.
    EXPECT_EQ(tree->Selection().currentPath, "Sales.Acme");
    EXPECT_EQ(tree->Selection().objectName, "Smith");
    user.Show(&owner);
}

TEST_F(Servers, ClosedAndLoggedInOnlyTrees)
{
    site::AddTree("ACME", "O=Acme").AddServer("DS1").LogIn();
    site::AddTree("OTHER", "O=Other").AddServer("DS2");
    Create(kCategoryFlatList | kCategoryDSTrees, kOptionLoggedInOnly | kOptionClosedDSTrees);
    EXPECT_EQ(Children(), "ACME");
    EXPECT_EQ(Open("ACME"), "");
}

TEST_F(Servers, CategoriesComeAndGoAndTheFirstCheckedOneIsFound)
{
    // Drive 7 is G:, counting A: as 1, and it opens at the TARNWELL directory.
    dos::SetDriveBase(7, fs1.Connection(), "SYS:TARNWELL");
    Create(kCategoryLocalMachine | kCategoryNetworkDrives | kCategoryOther, kOptionLocalRoot | kOptionLocalDrivesText);
    EXPECT_EQ(Children(), "Other Sources|Local Drives");
    tree->SetCategories(kCategoryLocalMachine | kCategoryNetworkDrives | kCategoryGroups | kCategoryServers |
                        kCategoryNetworks | kCategoryDSTrees | kCategoryAgentHosts | kCategoryAgentWorkstations);
    EXPECT_EQ(Open("Local Drives"), "C:|G:");
    EXPECT_TRUE(Shows("G:", TreePicture::TreeNetworkDrive));
    EXPECT_EQ(Open("G:"), "DATABASE|NLM");
    EXPECT_EQ(tree->FindCategoryRoot(0xFFFF), TreeNodeKind::None);
    tree->SetItemSelState(tree->RowOf(&Item("Tarnwell Servers")), Check::On);
    tree->SetItemSelState(tree->RowOf(&Item("NLM")), Check::On);
    // Tarnwell Servers was ticked first, but the local root is found, so the order of ticking does
    // not count. The mask of the next call leaves the local root out.
    EXPECT_EQ(tree->FindCategoryRoot(0xFFFF), TreeNodeKind::LocalRoot);
    EXPECT_EQ(tree->FindCategoryRoot(kCategoryServers | kCategoryGroups), TreeNodeKind::ServerCategory);
    // G: was not ticked itself; NLM beneath it was, and that is enough.
    EXPECT_EQ(FindSelectedAncestor(Item("DATABASE")), &Item("G:"));
    user.Show(&owner);
}

TEST_F(Servers, RemovingACategoryRemovesWhatTheSelectionRefersTo)
{
    Create(kCategoryServers | kCategoryLocalMachine, kOptionLocalRoot | kOptionLocalDrivesText, "FS1/SYS:\\PUBLIC");
    tree->SetCategories(kCategoryOther);
    EXPECT_EQ(Children(), "Other Sources");
    // The selection pointed into a removed branch. It must let go of the item, and without a place
    // nothing can be added.
    EXPECT_EQ(tree->Selection().contextItem, nullptr);
    EXPECT_EQ(tree->AddItemByKind(TreeNodeKind::Directory, "X"), nullptr);
}

} // namespace
