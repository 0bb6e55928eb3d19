#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/queues/default_queue.h"
#include "twsnapin/network/tests/network_test.h"

namespace twnet {
namespace {

using namespace std::chrono_literals;

class Queues : public NetworkTest {
protected:
    nw::Result<Queue> Search(std::string_view server)
    {
        return TWSearchForDefaultQueue(server, *TWGetNWConnInfo(server), info);
    }

    static StringList Read(std::string_view object, std::string_view attribute)
    {
        return TWNWDSInit(ContextKind::TypelessRoot)->ReadTexts(object, attribute).ValueOr({});
    }

    site::Tree tree = site::AddTree("DEMO");
    site::Server srv = tree.AddServer("SRV").InstallProduct().LogIn();
    site::Server old = site::AddServer("OLD").InstallProduct().LogIn();
    QueueSetupInfo info;
};

TEST_F(Queues, LookUpsNeverCreate)
{
    EXPECT_EQ(TWGetDefaultQueue(std::nullopt).Error(), kNoServerGiven);
    EXPECT_EQ(TWGetDefaultQueue("SRV").Error(), nw::kNoSuchEntry);
    EXPECT_EQ(TWGetDefaultQueue("OLD").Error(), nw::kNoSuchObject);
    EXPECT_EQ(TWGetQueueDirectory("NOWHERE", "Q").Error(), kNoConnection);

    srv.InstallQueue();
    old.InstallQueue();
    const Queue queue = *TWGetDefaultQueue("SRV");
    EXPECT_EQ(queue.name, "CN=WQ6_SRV.O=Demo");
    EXPECT_EQ(*TWGetQueueID("SRV", queue.name), queue.id);
    EXPECT_EQ(*TWGetQueueID("SRV", "WQ6_SRV"), queue.id);
    EXPECT_EQ(TWGetDefaultQueue("OLD")->name, "WQ6_HALV");
    EXPECT_EQ(*TWGetQueueDirectory("SRV", "WQ6_SRV"), "SYS:SYSTEM");
    EXPECT_EQ(*TWGetQueueDirectory("OLD", "WQ6_HALV"), "SYS:SYSTEM");
    EXPECT_EQ(BuildQueueName("SRV", ConnectionType::BinderyEmulation), "WQ6_SRV");
}

TEST_F(Queues, ASearchCreatesTheBinderyQueueAndRepairsItsSets)
{
    const nw::Connection connection = old.Connection();
    const nw::Object queue = BinderyQueue("WQ6_HALV");
    base::FailNext("CreateQueue");
    EXPECT_EQ(Search("OLD").Error(), kQueueNotCreated);

    nw::console::AddObject("OLD", BinderyQueueServer());
    const nw::ObjectId id = Search("OLD")->id;
    EXPECT_EQ(id, *nw::GetObjectID(connection, queue));
    EXPECT_EQ(nw::ReadPropertyValue(connection, queue, "Q_PRIORITY")->front(), '1');
    EXPECT_EQ(nw::IsObjectInSet(connection, queue, "Q_OPERATORS", {"SUPERVISOR"}), nw::kOk);
    const ConnectionInfo login = *TWGetNWConnInfo("OLD");
    // A queue that the first look-up misses is there when it is to be created.
    base::FailNext("GetObjectID");
    EXPECT_EQ(*TWGetDefaultQueueBindery(login, queue.name), id);

    nw::DeleteObjectFromSet(connection, queue, "Q_USERS", BinderyQueueServer());
    base::FailNext("AddObjectToSet");
    EXPECT_EQ(Search("OLD").Error(), kSetupFailed);
    EXPECT_EQ(Search("OLD")->id, id);
    EXPECT_EQ(nw::IsObjectInSet(connection, queue, "Q_USERS", BinderyQueueServer()), nw::kOk);
}

TEST_F(Queues, WithoutTheProductsClassesASearchCreatesAPrintQueue)
{
    const nw::ObjectId id = Search("SRV")->id;
    EXPECT_EQ(info.name, "WQ6_SRV");
    EXPECT_EQ(TWGetDefaultQueue("SRV")->id, id);
    EXPECT_EQ(Read("WQ6_SRV.Demo", "Object Class").at(0), "Queue");
    EXPECT_THAT(Read("WQ6_SRV.Demo", "Operator"), ElementsAre("Admin.Demo"));
    EXPECT_THAT(Read("WQ6_SRV.Demo", "Server"), ElementsAre());
}

TEST_F(Queues, ANewQueueAdmitsItsHostUnlessThatIsMirrored)
{
    const auto addresses = [] {
        return TWNWDSInit(ContextKind::Root)->Read("TW_BACKUP_SERVER.Demo", "Network Address Restriction").ValueOr({});
    };
    srv.InstallQueue();
    tree.AddServer("PAIR").LogIn();
    nw::console::SetSftLevel("PAIR", 3);
    ASSERT_TRUE(Search("PAIR"));
    EXPECT_TRUE(addresses().empty());

    const nw::Connection two = tree.AddServer("TWO").LogIn().Connection();
    ASSERT_TRUE(Search("TWO"));
    EXPECT_EQ(TWAddHalvoranQueueToDS("TWO", two, "WQ6_TWO", nullptr), nw::kOk);
    EXPECT_EQ(Read("WQ6_TWO.Demo", "Object Class").at(0), kQueueClass);
    EXPECT_THAT(Read("WQ6_TWO.Demo", "Server"), ElementsAre("TW_BACKUP_SERVER.Demo"));
    EXPECT_TRUE(addresses() == std::vector<nw::ds::Value>{nw::GetConnectionStatus(two)->address});
}

TEST_F(Queues, APlainPrintServerGetsAPrintQueue)
{
    EXPECT_FALSE(*TWSetupIsPrintQServerInstalled("SRV"));
    EXPECT_EQ(TWSetupIsPrintQServerInstalled("OLD").Error(), kNotInDirectory);
    tree.AddObject("TW_BACKUP_SERVER.Demo", "Print Server");
    EXPECT_EQ(*TWDoesDSObjectExistInServerContext("SRV", kQueueServerName), "O=Demo");
    EXPECT_EQ(TWAddHalvoranQueueToDS("SRV", srv.Connection(), "WQ6_SRV", nullptr), nw::kOk);
    EXPECT_EQ(Read("WQ6_SRV.Demo", "Object Class").at(0), "Queue");
}

TEST_F(Queues, ANewQueueIsLookedForAgainAfterAWait)
{
    site::AddLocalFile("C:\\WINDOWS\\TRACE.INI", "[DSSync]\r\nDelay=500\r\n");
    const auto start = base::Ticks();
    // The first look-up is for the queue server.
    base::FailNext("DSMapNameToID", -601, 1);
    nw::ObjectId id = 0;
    EXPECT_EQ(TWAddPrintQueueToDS("SRV", srv.Connection(), "WQ6_SRV", &id), nw::kOk);
    EXPECT_EQ(id, TWGetDefaultQueue("SRV")->id);
    EXPECT_EQ(base::Ticks() - start, 20500ms);

    EXPECT_EQ(GetObjectIDAfterDelay(*TWNWDSInit(ContextKind::Root), srv.Connection(), "NONE").Error(),
              nw::kNoSuchEntry);
    EXPECT_EQ(base::Ticks() - start, 60500ms);
}

} // namespace
} // namespace twnet
