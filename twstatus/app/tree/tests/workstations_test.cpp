#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "standins/twdb/control.h"
#include "standins/twdb/listings.h"
#include "standins/workstations/workstations.h"
#include "twstatus/app/tree/loaders/tree_loader.h"
#include "twstatus/app/tree/tests/network_tree_test.h"

namespace twdb {

// GoogleTest finds these printers by argument-dependent lookup, so they must stand in the
// namespace of the types they print. Without them a failed comparison would show raw bytes.
void PrintTo(const BlockReadCall& call, std::ostream* out)
{
    *out << "mode " << static_cast<int>(call.mode) << ", " << call.blockSize << " bytes for " << call.entries << ", "
         << call.put << " put";
}

void PrintTo(const FindCall& call, std::ostream* out)
{
    *out << "step " << static_cast<int>(call.step) << " '" << call.group << "', " << call.bufferSize << " bytes, "
         << (call.found ? "found" : "none");
}

void PrintTo(const ObjectListCall& call, std::ostream* out)
{
    if (call.query)
        *out << "query of type " << call.query->type << " '" << call.query->host << "'";
    else
        *out << "going on";
    *out << " on " << call.server << ", work " << int(call.workBefore[0]) << "," << int(call.workBefore[1]) << " to "
         << int(call.workAfter[0]) << "," << int(call.workAfter[1]) << ", " << call.count
         << (call.array ? " in an array" : ", no array");
}

} // namespace twdb

using namespace twstatus;
using records::AddressKind;
using workstations::Agent;

namespace {

// An address is a network of eight digits, a hyphen and a node of twelve. ZED and ANN share
// network 000000B2, so they come under one network row; the third lies on another.
constexpr const char* kZed = "000000B2-000000000001";
constexpr const char* kAnn = "000000B2-000000000002";
constexpr const char* kMac = "000000B3-00000000000A";

// The machines play different cases: ZED answers, ANN is listed but unreachable, unix wants a
// login, pc needs none, and gone and JOE@STAFF have records but no machine of that name.
class Workstations : public NetworkTreeTest {
protected:
    Workstations()
    {
        workstations::Add({kZed, "ZED"}, {"C:\\DOS\\EDIT.COM", "C:\\A.TXT", "D:\\"});
        workstations::Add({.address = kAnn, .name = "ANN", .reachable = false});
        workstations::Add({kMac, "JOE@SALES"}, {"Disk:/Jobs/Plan"});
        workstations::Add({"000000B3-00000000000B", "unix", true, Agent::Silent, "root"}, {"/usr/bin/sh", "/boot"},
                          "secret");
        workstations::Add({"000000B3-00000000000C", "pc", true, Agent::Advertised}, {"C:\\DATA\\B.TXT", "LOOSE"});
        // What address holds depends on the kind: the network address for Ipx, member and group
        // for AppleTalk. The AppleTalk records keep the network address in secondName, one in
        // lower case although kMac has capitals.
        Store<records::NodeRecord>({
            {.addressKind = AddressKind::Ipx, .address = kZed, .secondName = "ZED"},
            {.addressKind = AddressKind::Ipx, .address = kAnn, .loginName = "ANN"},
            {.addressKind = AddressKind::Ipx, .address = OwnWorkstationName(), .secondName = "MINE"},
            {.addressKind = AddressKind::AppleTalk, .address = "JOE@SALES", .secondName = "000000b3-00000000000a"},
            {.addressKind = AddressKind::AppleTalk, .address = "JOE@STAFF", .secondName = kAnn},
            {.addressKind = AddressKind::TcpIp, .address = "192.0.2.1", .secondName = "unix"},
            {.addressKind = AddressKind::TcpIp, .address = "192.0.2.2", .secondName = "pc"},
            {.addressKind = AddressKind::TcpIp, .address = "192.0.2.3", .secondName = "gone"},
        });
    }
};

TEST_F(Workstations, ANetworkListsItsWorkstationsByNameAndSessionsListTheirFiles)
{
    Create(kCategoryNetworks, kOptionFiles);
    EXPECT_TRUE(Open("Workstations by Network").startsWith("This Workstation|"));
    EXPECT_EQ(RecordOf(Item("This Workstation"))->first, "MINE");
    EXPECT_EQ(Open(QString::fromStdString(OwnWorkstationName()).left(8)), "");
    // Children are sorted by workstation name, not by address: ANN at node 2 comes before ZED at
    // node 1.
    EXPECT_EQ(Open("000000B2"), "000000000002  ANN|000000000001  ZED");
    EXPECT_EQ(Open("000000000002"), "");
    // ANN cannot be reached, so its row stays empty and this is noted. Told() starts afresh after
    // each call, so later checks see only what is new.
    EXPECT_EQ(Told(), "session2");
    EXPECT_EQ(Open("000000000001"), "C:|D:");
    EXPECT_EQ(Open("C:"), "DOS|A.TXT");
    EXPECT_EQ(Open("DOS"), "EDIT.COM");
    EXPECT_TRUE(Shows("EDIT.COM", TreePicture::TreeProgram));

    // The row shows only the node, yet the target must be the whole address with its network.
    // GetSelectedTarget reads the current row, which therefore has to be set first.
    tree->SetCurrentRow(tree->FindItemByText("000000000001", TreeNodeKind::NetworkWorkstation).line);
    std::string target;
    EXPECT_EQ(tree->GetSelectedTarget(target), TreeNodeKind::NetworkWorkstation);
    EXPECT_EQ(target, kZed);
    user.Show(&owner);
}

TEST_F(Workstations, AFlatListKnowsThisWorkstationAndNeedsNoSessionForIt)
{
    Create(kCategoryFlatList | kCategoryNetworks | kCategoryGroups, kOptionNoSessions);
    const QString own = QString::fromStdString(OwnWorkstationName());
    // The three network addresses come sorted by name, with JOE@SALES after them. JOE@STAFF is
    // absent: its second name is ANN's address, which is already in the list.
    EXPECT_EQ(Children(), QString("%1  ANN|%2  MINE|%3  ZED|JOE@SALES").arg(kAnn, own, kZed));
    // Without sessions ZED gives nothing although it could be reached, while this workstation's
    // own drives still open.
    EXPECT_EQ(Open(kZed), "");
    EXPECT_EQ(Open(own), "C:");
    EXPECT_EQ(Open("C:"), "WINDOWS");
}

TEST_F(Workstations, AMemberIsReachedAtItsAddressInItsOwnGroup)
{
    Create(kCategoryGroups, kOptionFiles);
    EXPECT_EQ(Open("Workstations by Group"), "SALES|STAFF");
    // STAFF is opened while SALES is closed, so the only JOE in the tree is the one at ANN's
    // address, which cannot be reached. Once SALES is open, its own JOE is the one that answers.
    EXPECT_EQ(Open("STAFF"), "JOE");
    EXPECT_EQ(Open("JOE"), "");
    EXPECT_EQ(Told(), "drives2");
    Open("SALES");
    EXPECT_EQ(Open("JOE"), "Disk:");
    EXPECT_EQ(Open("Disk:"), "Jobs");
    EXPECT_EQ(Open("Jobs"), "Plan");
    EXPECT_EQ(BuildItemPath(Item("Plan"), Leaves::With), "Disk::Jobs:Plan");
    user.Show(&owner);
}

TEST_F(Workstations, AnAgentIsContactedAndItsLoginRemembered)
{
    Create(kCategoryAgentWorkstations, kOptionFiles);
    EXPECT_EQ(Open("Workstations with Agents"), "gone|pc|unix");
    user.Do([&] { Open("gone"); }, twtest::Box(twres3::TWLOADSTRING(twres3::Text::TreeAgentUnreachable)));
    // This makes a single call fail, so pc opens empty here and lists its drive further down.
    base::FailNext("UAISIPRUNNING");
    EXPECT_EQ(Open("pc"), "");
    EXPECT_EQ(Open("unix"), "");
    EXPECT_EQ(Told(), "login");

    // The comma makes the lambda store the credentials in the item's agent block and then answer
    // true. The second opening finds them there, so "in" is noted without another "login".
    logIn = [](CTreeItem& item) { return AgentBlockOf(item)->credentials = {"root", "secret"}, true; };
    EXPECT_EQ(Open("unix"), "usr|boot");
    EXPECT_EQ(Told(), "login in");
    EXPECT_EQ(Open("unix"), "usr|boot");
    EXPECT_EQ(Told(), "in");
    Open("usr");
    EXPECT_EQ(Open("bin"), "sh");
    EXPECT_EQ(BuildItemPath(Item("sh"), Leaves::With), "/usr/bin/sh");

    EXPECT_EQ(Open("pc"), "C:");
    EXPECT_EQ(Open("C:"), "DATA");
    EXPECT_EQ(Open("DATA"), "B.TXT");
    user.Show(&owner);
}

TEST_F(Workstations, WithoutSessionsAnAgentIsNeitherTestedNorLoggedInTo)
{
    // The directory etc hangs on record 1, so the database can list a machine that does not
    // answer.
    Store<records::ObjectRecord>(
        {{.id = 1, .name = "gone//"}, {.id = 2, .type = twdb::kDirectoryObject, .hostId = 1, .name = "etc"}});
    Create(kCategoryFlatList | kCategoryAgentWorkstations, kOptionAgentLists | kOptionNoSessions);
    EXPECT_EQ(Open("gone"), "etc");
    EXPECT_EQ(Open("pc"), "C:");
    EXPECT_EQ(Open("unix"), "");
    EXPECT_EQ(Told(), "");
}

TEST_F(Workstations, TheDatabaseListsWorkstationsThatCannotBeReached)
{
    // A drive takes two records: id 2 shows E: under ANN, while OLD hangs on id 3, whose name
    // joins ANN's address, a slash and the drive.
    Store<records::ObjectRecord>({
        {.id = 1, .name = kAnn},
        {.id = 2, .type = twdb::kDriveObject, .hostId = 1, .name = "E:"},
        {.id = 3, .name = std::string(kAnn) + "/E:"},
        {.id = 4, .type = twdb::kDirectoryObject, .hostId = 3, .name = "OLD"},
        {.id = 5, .name = "JOE@STAFF/JOE"},
        {.id = 6, .type = twdb::kFileObject, .hostId = 5, .name = "Memo"},
    });
    Create(kCategoryNetworks | kCategoryGroups | kCategoryAgentWorkstations, kOptionDatabase | kOptionDatabaseDrives);
    EXPECT_EQ(Open("Workstations by Network").count("000000B2"), 1);
    EXPECT_EQ(Open("000000B2"), "000000000001|000000000002");
    EXPECT_EQ(Open("000000000002"), "E:");
    EXPECT_EQ(Open("E:"), "OLD");
    EXPECT_EQ(Open("Workstations with Agents"), "gone|pc|unix");
    EXPECT_EQ(Open("Workstations by Group"), "SALES|STAFF");
    EXPECT_EQ(Open("STAFF"), "JOE");
    // ExpandTreeItem would describe the item before it calls the loader. Here the loader is called
    // directly, so the row is selected and the selection record brought up to date by hand.
    tree->SetCurrentRow(tree->RowOf(&Item("JOE")));
    tree->UpdateSelectionRecord();
    TreeLoader(*tree, &Item("JOE")).ListDBFiles();
    EXPECT_EQ(Children(&Item("JOE")), "Memo");
}

TEST_F(Workstations, AHostsAgentAsksForALoginAndTheDatabaseKnowsOnlyRecentHosts)
{
    const site::Server files = site::AddServer("FILES").AddVolume("DATA").AddDirectory("DATA:USERS");
    workstations::Add({.host = "\\\\FILES", .name = "DATA"});
    Create(kCategoryAgentHosts);
    EXPECT_EQ(Open("Agent Hosts"), "\\\\FILES");
    EXPECT_EQ(Open("\\\\FILES"), "DATA");
    EXPECT_EQ(Open("DATA"), "");
    // Logging in to the server is enough here, so nothing is stored in the item. The first opening
    // got no login and left the row empty; the second asks again, which makes two entries in
    // Told().
    logIn = [&](CTreeItem&) { return files.LogIn(), true; };
    EXPECT_EQ(Open("DATA"), "USERS");
    EXPECT_EQ(Told(), "login login");
    EXPECT_EQ(BuildItemPath(Item("USERS")), "\\\\FILES\\DATA\\USERS");

    Store<records::ObjectRecord>({
        {.id = 1, .type = twdb::kHostObject, .name = "\\\\NEW"},
        {.id = 2, .type = twdb::kAgentObject, .hostId = 1, .name = "MAIL"},
        {.id = 3, .type = twdb::kHostObject, .name = "\\\\OLD"},
    });
    const auto ago = [](int days) { return records::Stamp::From(base::Now().addDays(-days)); };
    // A host is listed only when a recent session names it: one of 80 days ago still counts, one
    // of 100 days does not. The first session also names MAIL, through sourcePathId.
    Store<records::SessionRecord>(
        {{.started = ago(80), .sourceHostId = 1, .sourcePathId = 2}, {.started = ago(100), .sourceHostId = 3}});
    Create(kCategoryAgentHosts, kOptionDatabase);
    EXPECT_EQ(Open("Agent Hosts"), "\\\\NEW");
    EXPECT_EQ(Open("\\\\NEW"), "MAIL");
}

TEST_F(Workstations, TheCollectorsKindChoosesThePathSelector)
{
    // Places are joined with a backslash, so a host that itself begins with two gives three in a
    // row. A name that is no address, such as NOT A NUMBER, leads no further than its category's
    // root.
    const struct {
        RecordKind kind;
        TreeSelection names;
        const char* place;
    } cases[] = {
        {RecordKind::Workstation,
         {.currentPath = "c:\\windows", .currentName = OwnWorkstationName()},
         "Workstations by Network\\This Workstation\\C:\\WINDOWS"},
        {RecordKind::Workstation,
         {.currentPath = "E:\\OLD", .currentName = kAnn},
         "Workstations by Network\\000000B2\\000000000002\\E:\\OLD"},
        {RecordKind::Workstation, {.currentPath = "E:\\OLD", .currentName = "NOT A NUMBER"}, "Workstations by Network"},
        {RecordKind::NamedWorkstation,
         {.currentPath = "Disk::Work", .currentName = "JOE@STAFF"},
         "Workstations by Group\\STAFF\\JOE\\Disk\\Work"},
        {RecordKind::AgentWorkstation,
         {.currentPath = "/usr/lib", .currentServer = "gone"},
         "Workstations with Agents\\gone\\usr\\lib"},
        {RecordKind::AgentHost,
         {.relativePath = "\\PUBLIC", .currentServer = "\\\\FS1", .objectName = "SYS"},
         "Agent Hosts\\\\\\FS1\\SYS\\PUBLIC"},
    };
    for (const auto& [kind, names, place] : cases) {
        // The tree must have no check boxes, since only then does CreateTreeDisk make the
        // collector that the next line writes to.
        Create(kCategoryNetworks | kCategoryGroups | kCategoryAgentWorkstations | kCategoryAgentHosts, 0, {}, 0);
        tree->Collector()->kind = kind;
        tree->Selection() = names;
        tree->GoToCollectedPath();
        EXPECT_EQ(SelectedPlace(), place);
        EXPECT_FALSE(tree->HasOption(kOptionCheckedOnly));
        // Nothing may be asked on the way, not even for ANN and gone, which do not answer.
        EXPECT_EQ(Told(), "");
    }
}

TEST_F(NetworkTreeTest, AgentWorkstationsAreReadTenAtATimeUntilABatchFallsShort)
{
    using enum twdb::BlockRead;
    std::vector<twdb::BlockReadCall> calls;
    twdb::ObserveBlockReads([&](const twdb::BlockReadCall& call) { calls.push_back(call); });
    const auto batches = [](std::initializer_list<std::pair<twdb::BlockRead, int>> steps) {
        std::vector<twdb::BlockReadCall> expected;
        for (const auto& [mode, put] : steps)
            expected.push_back({mode, 1320, 10, put});
        return expected;
    };
    // A batch of fewer than 10 ends the reading, so 9 need one read. 10 fill a batch exactly, and
    // another read has to come back empty before the end is known. End follows even when there is
    // no workstation.
    const struct {
        int workstations;
        std::vector<twdb::BlockReadCall> calls;
    } cases[] = {
        {0, batches({{First, 0}, {End, 0}})},
        {9, batches({{First, 9}, {End, 0}})},
        {10, batches({{First, 10}, {Next, 0}, {End, 0}})},
        {11, batches({{First, 10}, {Next, 1}, {End, 0}})},
        {25, batches({{First, 10}, {Next, 10}, {Next, 5}, {End, 0}})},
    };
    // The count runs on through the cases, which add only what is missing: 9, then 1, 1 and 14.
    // The numbers must therefore rise from case to case.
    int stored = 0;
    for (const auto& [workstations, expected] : cases) {
        std::vector<records::NodeRecord> nodes;
        for (; stored < workstations; ++stored) {
            // The last one has no address, and so stands for no workstation.
            const bool none = stored == 24;
            nodes.push_back({.addressKind = AddressKind::TcpIp,
                             .address = none ? "" : base::Format("192.0.2.%d", 50 + stored),
                             .secondName = base::Format("agent%02d", stored)});
        }
        Store(nodes);
        calls.clear();
        Create(kCategoryAgentWorkstations);
        const QStringList children = Open("Workstations with Agents").split('|', Qt::SkipEmptyParts);
        EXPECT_EQ(calls, expected) << workstations;
        // The 25th record is read, and counted in the batch of 5, but gets no row, hence the cap
        // of 24.
        EXPECT_EQ(children.size(), std::min(workstations, 24)) << workstations;
        EXPECT_EQ(children.value(0), workstations > 0 ? "agent00" : "") << workstations;
        if (workstations > 0) {
            EXPECT_EQ(RecordOf(Item("agent00"))->second, "192.0.2.50");
        }
    }
    // The observer refers to the local vector, so it has to be taken away before the test returns.
    twdb::ObserveBlockReads(nullptr);
}

TEST_F(NetworkTreeTest, GroupsAndTheirMembersAreFoundOneAtATimeAndTheSearchIsClosed)
{
    using enum twdb::FindStep;
    std::vector<twdb::FindCall> calls;
    twdb::ObserveFinds([&](const twdb::FindCall& call) { calls.push_back(call); });
    const auto steps = [](std::initializer_list<std::tuple<twdb::FindStep, const char*, bool>> made) {
        std::vector<twdb::FindCall> expected;
        for (const auto& [step, group, found] : made)
            expected.push_back({step, group, step == Close ? 0u : 100u, found});
        return expected;
    };

    Create(kCategoryGroups);
    EXPECT_EQ(Open("Workstations by Group"), "");
    EXPECT_EQ(calls, steps({{First, "", false}, {Close, "", false}}));
    // ListGroups returns 1 although there is no group to find, so its result is not the number of
    // groups.
    EXPECT_EQ(TreeLoader(*tree, &Item("Workstations by Group")).ListGroups(), 1);

    Store<records::NodeRecord>({
        {.addressKind = AddressKind::AppleTalk, .address = "JOE@SALES"},
        {.addressKind = AddressKind::AppleTalk, .address = "ANN@SALES"},
        {.addressKind = AddressKind::AppleTalk, .address = "JOE@STAFF"},
    });
    Create(kCategoryGroups);
    calls.clear();
    EXPECT_EQ(Open("Workstations by Group"), "SALES|STAFF");
    // Three records hold two groups, and SALES is found once: two finds, one miss, then Close.
    EXPECT_EQ(calls, steps({{First, "", true}, {Next, "", true}, {Next, "", false}, {Close, "", false}}));
    calls.clear();
    EXPECT_EQ(Open("SALES"), "ANN|JOE");
    EXPECT_EQ(calls, steps({{FirstOnServer, "SALES", true},
                            {NextOnServer, "SALES", true},
                            {NextOnServer, "SALES", false},
                            {Close, "", false}}));
    twdb::ObserveFinds(nullptr);
}

TEST_F(NetworkTreeTest, RecentObjectsAreListedAnArrayAtATimeUntilNoneComesBack)
{
    std::vector<twdb::ObjectListCall> calls;
    twdb::ObserveObjectLists([&](const twdb::ObjectListCall& call) { calls.push_back(call); });
    // The stand-in gives sixteen at a time; each array moves the place in the work bytes on by one.
    const auto arrays = [](const twdb::ObjectQuery& query, const std::vector<int>& counts) {
        // Counts of 16 and 1 give three calls: place 0 to 1 with the query, 1 to 2 without it, and
        // a last one that brings no array and stays at 2. With no counts the last call is also the
        // first and carries the query.
        std::vector<twdb::ObjectListCall> expected;
        std::uint8_t place = 0;
        for (const int count : counts) {
            expected.push_back({place == 0 ? std::optional(query) : std::nullopt,
                                "FS1",
                                {place, 0},
                                {static_cast<std::uint8_t>(place + 1), 0},
                                count,
                                true});
            ++place;
        }
        expected.push_back({place == 0 ? std::optional(query) : std::nullopt, "FS1", {place, 0}, {place, 0}, 0, false});
        return expected;
    };
    const auto queryOf = [&](twdb::ObjectType type, std::string host) {
        twdb::ObjectQuery query{.type = type, .host = std::move(host)};
        // These two bounds are taken over from the call that was seen, so the comparison settles
        // only the type and the host.
        if (!calls.empty() && calls.front().query) {
            query.first = calls.front().query->first;
            query.last = calls.front().query->last;
        }
        return query;
    };
    const records::Stamp today = records::Stamp::From(base::Now());
    const struct {
        int hosts;
        std::vector<int> arrays;
    } cases[] = {{0, {}}, {15, {15}}, {16, {16}}, {17, {16, 1}}, {40, {16, 16, 8}}};
    int stored = 0;
    for (const auto& [hosts, counts] : cases) {
        std::vector<records::ObjectRecord> objects;
        std::vector<records::SessionRecord> sessions;
        for (; stored < hosts; ++stored) {
            const auto id = static_cast<records::ObjectId>(stored + 1);
            objects.push_back({.id = id, .type = twdb::kHostObject, .name = base::Format("\\\\HOST%02d", stored)});
            sessions.push_back({.id = id, .started = today, .sourceHostId = id});
        }
        Store(objects);
        Store(sessions);
        calls.clear();
        Create(kCategoryAgentHosts, kOptionDatabase);
        const QStringList children = Open("Agent Hosts").split('|', Qt::SkipEmptyParts);
        EXPECT_EQ(calls, arrays(queryOf(twdb::kHostObject, ""), counts)) << hosts;
        EXPECT_EQ(children.size(), hosts) << hosts;
        EXPECT_EQ(children.value(hosts - 1), hosts > 0 ? base::Format("\\\\HOST%02d", hosts - 1).c_str() : "") << hosts;
    }

    std::vector<records::ObjectRecord> agents;
    std::vector<records::SessionRecord> sessions;
    // Ids 101 to 117 keep clear of the 40 hosts' ids and make 17 agents, one more than an array
    // holds. Their host, id 1, is HOST00, since host ids run one ahead of the names.
    for (records::ObjectId id = 101; id <= 117; ++id) {
        agents.push_back({.id = id, .type = twdb::kAgentObject, .hostId = 1, .name = base::Format("AGENT%d", id)});
        sessions.push_back({.id = id, .started = today, .sourceHostId = 1, .sourcePathId = id});
    }
    Store(agents);
    Store(sessions);
    calls.clear();
    const QStringList children = Open("\\\\HOST00").split('|');
    EXPECT_EQ(calls, arrays(queryOf(twdb::kAgentObject, "\\\\HOST00"), {16, 1}));
    EXPECT_EQ(children.size(), 17);
    EXPECT_EQ(children.value(16), "AGENT117");
    twdb::ObserveObjectLists(nullptr);
}

} // namespace
