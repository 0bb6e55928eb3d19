/*
 * Turns checked items of a tree into an Organization, builds a fresh tree from it and compares the
 * two. A typical test opens branches, ticks items, notes Checked, calls Build and then Restore,
 * which replaces the tree, and expects the same checks again. Disks writes the volumes and paths
 * of an entry as short lines for the expectations. Further tests cover entries made from the
 * selection, the splitting of typed paths and the dump of the tree.
 */
#include "platform/base/format.h"
#include "platform/base/locations.h"
#include "standins/workstations/workstations.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/tree/organization/survey.h"
#include "twstatus/app/tree/tests/network_tree_test.h"

using namespace twstatus;
using outline::Check;
using records::AddressKind;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kZed = "000000B2-000000000001";
constexpr std::uint16_t kWorkstationCategories = kCategoryNetworks | kCategoryGroups | kCategoryAgentWorkstations;

/// "SYS: <\DIR A.TXT> <\WHOLE *>" for each disk.
std::vector<std::string> Disks(const TreeNodeRecord& entry)
{
    std::vector<std::string> lines;
    for (const TWDDISK& disk : entry.disks) {
        std::string& line = lines.emplace_back(disk.pszDiskName);
        for (const PathEntry& path : disk.paths) {
            // An empty path stands for the root, so files A.TXT and B.EXE there give "< A.TXT
            // B.EXE>" with a blank in front. A disk with no paths at all gives just its name.
            line += " <" + path.path;
            for (const std::string& name : path.names)
                line += ' ' + name;
            line += path.flags & PathEntry::kWhole ? " *>" : ">";
        }
    }
    return lines;
}

class Organizations : public NetworkTreeTest {
protected:
    // The dump test points the trace at a log file, which must not stay set for the next test.
    ~Organizations() override { twnet::ResetTrace(); }

    void Tick(std::initializer_list<const char*> texts)
    {
        // Item takes the first shown line that begins with the text, so what is open at that
        // moment decides which item is ticked.
        for (const char* text : texts)
            tree->SetItemSelState(tree->RowOf(&Item(text)), Check::On);
    }
    void OpenAll(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            Open(text);
    }
    Organization Build()
    {
        tree->BuildOrganization();
        // Returned by value, so the result outlives FreeOrganization and the tree it came from.
        return tree->GetOrganization();
    }
    void Restore(const Organization& organization, std::uint16_t categories, std::uint16_t options = kOptionFiles)
    {
        Create(categories, options, {}, kTreeCheckBoxes, &organization);
    }
    /// The place of each checked item, with "~" behind those checked partly.
    std::vector<std::string> Checked() const
    {
        std::vector<std::string> places;
        for (const CTreeItem* item = tree->ItemList().GetHead(); item; item = tree->ItemList().GetNext(item)) {
            if (item->m_nSelState != Check::Off)
                places.push_back(BuildAncestorPath(*item) + (item->m_nSelState == Check::Partly ? "~" : ""));
        }
        return places;
    }
    void AddWorkstations()
    {
        workstations::Add({kZed, "ZED"}, {"C:\\DOS\\EDIT.COM", "C:\\A.TXT"});
        workstations::Add({"000000B3-00000000000A", "JOE@SALES"}, {"Disk:/Jobs/Plan"});
        workstations::Add({"000000B3-00000000000B", "unix", true, workstations::Agent::Advertised},
                          {"/usr/bin/sh", "/boot"});
        // ANN@STAFF stands in the database alone; the other three records match the workstations
        // added above.
        Store<records::NodeRecord>({
            {.addressKind = AddressKind::Ipx, .address = kZed, .secondName = "ZED"},
            {.addressKind = AddressKind::AppleTalk, .address = "JOE@SALES", .secondName = "000000B3-00000000000A"},
            {.addressKind = AddressKind::AppleTalk, .address = "ANN@STAFF"},
            {.addressKind = AddressKind::TcpIp, .address = "192.0.2.1", .secondName = "unix"},
        });
    }
};

TEST_F(Organizations, CheckedFilesAndDirectoriesComeBackInAFreshTree)
{
    const site::Server ds = site::AddTree("ACME").AddServer("DS1").InstallProduct().RunEngine().LogIn();
    ds.AddVolume("DATA").AddFile("DATA:A.TXT", "").AddFile("DATA:B.EXE", "").AddFile("DATA:C.TXT", "");
    ds.AddDirectory("DATA:ALL").AddFile("DATA:SOME\\DEEP\\X.TXT", "").AddFile("DATA:SOME\\DEEP\\Y.TXT", "");
    Create(kCategoryServers, kOptionFiles | kOptionBindery);
    // SYS: is opened while FS1 is the one open server, which gives the Bindery below FS1. Once DS1
    // is open above it, the same text finds the SYS: of DS1, and that is the volume Tick checks.
    OpenAll({"Tarnwell Servers", "FS1", "SYS:", "DS1", "DATA:", "SOME", "DEEP"});
    Tick({"A.TXT", "B.EXE", "ALL", "X.TXT", "SYS:", "Bindery"});
    EXPECT_TRUE(tree->SetVolumeData("DS1", "DATA:", {.pszDiskPW = "secret"}));
    EXPECT_FALSE(tree->SetVolumeData("FS1", "DATA:", {}));
    const auto checked = Checked();
    // Closing the top branch must not lose the checks, since the organization is built after it.
    tree->CollapseBranch(0, tree->GetTreeItem(0));

    const Organization built = Build();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_THAT(Disks(built[0]), ElementsAre("DATA: < A.TXT B.EXE> <\\SOME\\DEEP X.TXT> <\\ALL *>", "SYS:"));
    EXPECT_THAT(Disks(built[1]), ElementsAre("SYS: <\\Bindery *>"));
    EXPECT_EQ(std::tuple(built[0].subtype, built[0].flags, built[1].subtype, built[1].flags), std::tuple(4, 0, 3, 1));
    EXPECT_THAT(built[0].third, HasSubstr("DS1/SYS:"));
    // The second call finds nothing left to free.
    EXPECT_TRUE(tree->FreeOrganization());
    EXPECT_FALSE(tree->FreeOrganization());

    Restore(built, kCategoryServers | kCategoryDSTrees);
    EXPECT_EQ(Checked(), checked);
    EXPECT_TRUE(Shows("B.EXE", TreePicture::TreeProgram));
    // C.TXT was in no record; opening the restored volume adds it to the items already there
    // without doubling them.
    EXPECT_EQ(Open("DATA:"), "ALL|SOME|A.TXT|B.EXE|C.TXT");
    const Organization again = Build();
    EXPECT_EQ(Disks(again[0]), Disks(built[0]));
    EXPECT_EQ(again[0].disks[0].pszDiskPW, "secret");
    user.Show(&owner);
}

TEST_F(Organizations, AnUnopenedServerGivesAllItsVolumesWithSysFirst)
{
    fs1.AddVolume("APPS").AddVolume("USERS");
    site::AddTree("ACME").AddServer("DS1").LogIn();
    Create(kCategoryServers | kCategoryDSTrees);
    Tick({"Tarnwell Servers", "Directory Trees"});
    EXPECT_EQ(tree->FillCheckedCategories(), 2);
    // The first call filled both ticked categories, so nothing is left for the second.
    EXPECT_EQ(tree->FillCheckedCategories(), 0);

    const Organization built = Build();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].kind, RecordKind::DSTree);
    // SYS: leads although APPS: comes before it in the alphabet.
    EXPECT_THAT(Disks(built[1]), ElementsAre("SYS:", "APPS:", "USERS:"));
    EXPECT_EQ(built[1].flags, TreeNodeRecord::kListingStored);
    EXPECT_EQ(CountChecked(*tree).sources, 2);
}

TEST_F(Organizations, DirectoryObjectsComeBackFromTypelessAndTypedNames)
{
    site::AddTree("ACME", "O=ACME")
        .AddContainer("OU=Sales.O=ACME")
        .AddContainer("OU=Staff.O=ACME")
        .AddUser("CN=Smith.OU=Sales.O=ACME")
        .AddUser("CN=Jones.OU=Sales.O=ACME")
        .AddServer("DS1")
        .LogIn();
    Create(kCategoryDSTrees);
    OpenAll({"Directory Trees", "ACME"});
    // Row 1 is the tree ACME and row 2 its container of the same name. Open would find the first
    // of them again, so the second is expanded by its row.
    tree->ExpandBranch(2, tree->GetTreeItem(2));
    Open("Sales");
    Tick({"Smith", "Jones", "Staff"});
    const auto checked = Checked();
    Organization built = Build();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_THAT(Disks(built[0]), ElementsAre("ACME <Sales.ACME Jones Smith> <Staff.ACME *>"));
    Restore(built, kCategoryDSTrees);
    EXPECT_EQ(Checked(), checked);

    // These typed forms must lead to the same checks: a container followed by the entry's own
    // first name, Smith as a path of its own, and Jones as a name below a path. O=Far.C=US and
    // O=Later are not in the site and must leave no check.
    built[0].disks[0].paths = {{"OU=Staff.O=ACME." + built[0].first, {}, PathEntry::kWhole},
                               {"CN=Smith.OU=Sales.O=ACME"},
                               {"OU=Sales.O=ACME", {"CN=Jones"}},
                               {"O=Far.C=US", {}, PathEntry::kWhole},
                               {"O=Later", {}, PathEntry::kWhole}};
    Restore(built, kCategoryDSTrees);
    EXPECT_EQ(Checked(), checked);
}

TEST_F(Organizations, WorkstationsOfEveryKindSurviveTheRoundTrip)
{
    AddWorkstations();
    const std::uint16_t categories = kWorkstationCategories | kCategoryLocalMachine;
    Create(categories, kOptionFiles | kOptionLocalRoot);
    OpenAll({"Workstations by Network", "000000B2", "000000000001", "C:", "Workstations by Group", "SALES", "JOE",
             "Disk:", "Workstations with Agents", "unix", "usr"});
    Tick({"This Workstation", "DOS", "Jobs", "bin", "boot"});
    // Three sources are counted here although the same checks give four entries below, so neither
    // figure can stand for the other.
    EXPECT_EQ(CountChecked(*tree).sources, 3);

    const auto describe = [](const Organization& organization) {
        std::vector<std::string> lines;
        for (const TreeNodeRecord& entry : organization) {
            EXPECT_EQ(entry.entryFlags, 2);
            lines.push_back(base::Format("%d/%d %s", entry.kind, entry.subtype, entry.second));
            std::ranges::copy(Disks(entry), std::back_inserter(lines));
        }
        return lines;
    };
    const Organization built = Build();
    EXPECT_THAT(describe(built),
                ElementsAre("1/1 " + OwnWorkstationName(), std::string("1/1 ") + kZed, "C: <\\DOS *>", "2/7 JOE@SALES",
                            "Disk: <\\Jobs *>", "3/6 192.0.2.1", "/ < boot> <\\usr\\bin *>"));

    Restore(built, categories, kOptionFiles | kOptionLocalRoot);
    // Restored by its whole address, ZED sits directly below the category, with no network item
    // between.
    EXPECT_EQ(Children(&Item("Workstations by Network")), QString(kZed) + "  ZED");
    EXPECT_EQ(describe(Build()), describe(built));
    user.Show(&owner);

    // Without a workstation category the entries have no place in the tree.
    Restore(built, kCategoryServers);
    EXPECT_THAT(Checked(), ElementsAre());
}

TEST_F(Organizations, AWholeAgentWorkstationKeepsTheDirectoriesBesideItsDrives)
{
    TreeNodeRecord entry = *AllocNodeRecord(RecordKind::AgentWorkstation, "mixed");
    entry.disks = {{.pszDiskName = "C:"}, {.pszDiskName = "/", .paths = {{"/usr", {}, PathEntry::kWhole}}}};
    Restore({entry}, kCategoryAgentWorkstations);
    // Ticking the workstation takes the whole drive C: but keeps the one directory below /, which
    // comes back with a backslash.
    Tick({"mixed"});
    EXPECT_THAT(Disks(Build().at(0)), ElementsAre("C:", "/ <\\usr *>"));
}

TEST_F(Organizations, AHostsAgentsSurviveTheRoundTrip)
{
    workstations::Add(workstations::Share{"\\\\FS1", "SYS"});
    Create(kCategoryAgentHosts);
    OpenAll({"Agent Hosts", "\\\\FS1", "SYS"});
    Tick({"PUBLIC"});
    const auto checked = Checked();
    const Organization built = Build();
    EXPECT_THAT(Disks(built.at(0)), ElementsAre("SYS <\\PUBLIC *>"));
    Restore(built, kCategoryAgentHosts);
    EXPECT_EQ(Checked(), checked);
}

TEST_F(Organizations, AnEntryOfTheServerItselfRestoresNoVolume)
{
    Create(kCategoryServers, 0, "FS1", 0);
    // The entry is copied into the list before Restore destroys the tree that made it.
    Restore({*tree->MakeSelectedEntry()}, kCategoryServers);
    EXPECT_EQ(Item("FS1").m_nChildren, 0);
}

TEST_F(Organizations, UnopenedWorkstationCategoriesComeFromTheDatabase)
{
    AddWorkstations();
    Create(kWorkstationCategories);
    Open("Workstations by Group");
    Tick({"Workstations by Network", "SALES"});
    const Organization built = Build();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(std::tie(built[0].first, built[0].second), std::tuple("ZED", kZed));
    EXPECT_EQ(std::tie(built[1].first, built[1].second), std::tuple("JOE", "JOE@SALES"));

    // ANN@STAFF, known to the database alone, is in neither figure, which leaves three
    // workstations and the one group SALES.
    const NetworkCounts counts = CountOnNetwork(*tree);
    EXPECT_EQ(std::tie(counts.fileServers, counts.groups, counts.agentWorkstations, counts.workstations),
              std::tuple(1, 1, 1, 3));
}

TEST_F(Organizations, AFlatListHasOnlySources)
{
    AddWorkstations();
    const std::uint16_t categories = kCategoryFlatList | kCategoryServers | kWorkstationCategories;
    Create(categories);
    const QString all = Children();
    tree->SetItemSelState(tree->RowOf(&Item("unix")), Check::Off);
    const auto checked = Checked();
    const Organization built = Build();
    // Nothing was ticked and just unix was unchecked: items of this list start checked, which
    // leaves three entries.
    ASSERT_EQ(built.size(), 3u);
    EXPECT_THAT(built[0].disks, testing::IsEmpty());

    Restore(built, categories);
    EXPECT_EQ(Children(), all);
    EXPECT_EQ(Checked(), checked);
}

TEST_F(Organizations, TheSelectedDirectoryMakesOneEntry)
{
    Create(kCategoryServers, 0, {}, 0);
    EXPECT_EQ(tree->MakeSelectedEntry(), nullptr);
    tree->SetPathAndReload("FS1/SYS:\\TARNWELL\\NLM");
    const TreeNodeRecord* entry = tree->MakeSelectedEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->first, "FS1");
    // There is no asterisk here, since a selected directory is not marked whole as a ticked one
    // is.
    EXPECT_THAT(Disks(*entry), ElementsAre("SYS: <\\TARNWELL\\NLM>"));

    tree->SetPathFromText("\\\\FS1\\SYS\\MAIL");
    EXPECT_EQ(tree->Selection().objectName, "SYS:");
    EXPECT_EQ(tree->Selection().relativePath, "\\MAIL");
}

TEST_F(Organizations, ATypedPathIsSplitByItsForm)
{
    using enum CTreeDiskWnd::PathLevel;
    Create(kCategoryServers, 0, {}, 0);
    // The order matters: the last two cases are no paths and must leave the selection of the case
    // before them, / and usr/bin, as it was. A volume ends at its first colon, so HD::Jobs gives
    // HD: and :Jobs. In the first case the server is dropped and slashes turn into backslashes.
    const std::tuple<const char*, CTreeDiskWnd::PathLevel, std::string, std::string> cases[] = {
        {"FS1/SYS:/A/B", Below, "SYS:", "\\A\\B"}, {"C:", Top, "C:", ""},
        {"D:\\DOS", Below, "D:", "\\DOS"},         {"HD::Jobs", Below, "HD:", ":Jobs"},
        {"/usr/bin", Below, "/", "usr/bin"},       {"", NoPath, "/", "usr/bin"},
        {"README", NoPath, "/", "usr/bin"},
    };
    for (const auto& [path, level, volume, relative] : cases) {
        EXPECT_EQ(tree->SetPathFromText(path), level) << path;
        EXPECT_EQ(std::tie(tree->Selection().objectName, tree->Selection().relativePath), std::tie(volume, relative));
    }
}

TEST_F(Organizations, TheDumpShowsItemDataButNoPassword)
{
    Create(kCategoryServers);
    OpenAll({"Tarnwell Servers", "FS1"});
    EXPECT_TRUE(tree->SetItemDataByText(TreeNodeKind::Volume, "SYS:", outline::ItemData::Number(7)));
    // Two characters are compared, so SYX finds SYS: and its 7; without a length the text SY finds
    // nothing.
    EXPECT_EQ(tree->GetItemDataByText(TreeNodeKind::Volume, "SYX", 2).AsNumber(), 7u);
    EXPECT_FALSE(tree->GetItemDataByText(TreeNodeKind::Volume, "SY"));
    tree->SetVolumeData("FS1", "SYS:", {.pszDiskName = "SYS:", .pszDiskPW2 = "secret"});

    twnet::TWSETLOGFILE("C:\\DUMP.LOG", false);
    DumpTree(*tree);
    // Drive C: of the workstation lies in this directory of the site, so C:\DUMP.LOG is read from
    // there.
    QFile log(QString::fromStdString((base::SiteDirectory() / "workstation/C/DUMP.LOG").string()));
    ASSERT_TRUE(log.open(QFile::ReadOnly));
    EXPECT_THAT(log.readAll().toStdString(),
                testing::AllOf(HasSubstr("m_pvData = SERVERS"), HasSubstr("m_pvData    = YES"),
                               HasSubstr("(3)pszDiskName  = SYS:"), HasSubstr("pszDiskPW2   is set"),
                               testing::Not(HasSubstr("secret"))));
}

} // namespace
