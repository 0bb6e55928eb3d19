#include "platform/base/faults.h"
#include "platform/dos/files.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/installation.h"
#include "twsnapin/setup/password.h"
#include "twsnapin/setup/queue_links.h"
#include "twsnapin/setup/queue_server.h"
#include "twsnapin/setup/removal.h"
#include "twsnapin/setup/schema.h"
#include "twsnapin/util/trace.h"

namespace twnet {
namespace {

namespace ds = nw::ds;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSecret = "XQZWVKJHPM";
constexpr const char* kHome = "SYS:HOME";
constexpr const char* kQueueServer = "TW_BACKUP_SERVER.Demo";

class Installation : public twtest::SiteTest {
protected:
    Installation()
    {
        TWSETLOGFILE("C:\\TRACE", false);
        site::AddLocalFile(kPasswordFile, base::Format("[TARNWELL]\r\nQueueServerPassword=%s\r\n", kSecret));
    }
    ~Installation() override { ResetTrace(); }

    static std::string Trace() { return dos::ReadFile("C:\\TRACE").ValueOr(""); }
    static ds::Context Directory() { return *TWNWDSInit(ContextKind::TypelessRoot); }
    static site::Server AddOld() { return site::AddServer("OLD").AddDirectory(kHome).LogIn(); }

    static std::vector<nw::Trustee> Trustees(const site::Server& server, nw::ObjectId object)
    {
        return *nw::ScanObjectTrusteePaths(server.Connection(), object, "SYS");
    }

    static auto OwnsHome()
    {
        return ElementsAre(AllOf(testing::Field(&nw::Trustee::path, kHome), testing::Field(&nw::Trustee::rights, 255)));
    }

    const site::Tree tree = site::AddTree("DEMO");
    const site::Server srv = tree.AddServer("SRV").AddDirectory(kHome).LogIn();
};

TEST_F(Installation, InTheBinderyCanBeRepeatedAndKeepsThePasswordSecret)
{
    const site::Server old = AddOld();
    const nw::Connection connection = old.Connection();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TWSetupQueueServer("OLD", "ANY", kHome), nw::kOk);
        EXPECT_EQ(TWSetupQueue("OLD", "ANY", ""), nw::kOk);
    }
    EXPECT_THAT(*nw::ScanObjects(connection, "*", nw::ObjectType::Queue),
                ElementsAre(testing::Field(&nw::Object::name, "WQ6_HALV")));
    EXPECT_EQ(TWGetSetupQueue("OLD")->name, "WQ6_HALV");
    EXPECT_EQ(nw::VerifyObjectPassword(connection, BinderyQueueServer(), kSecret), nw::kOk);
    base::Bytes balance(nw::kSegmentSize);
    balance[4] = 0x80;
    EXPECT_EQ(*nw::ReadPropertyValue(connection, BinderyQueueServer(), "ACCOUNT_BALANCE"), balance);
    EXPECT_THAT(Trustees(old, *nw::GetObjectID(connection, BinderyQueueServer())), OwnsHome());
    EXPECT_THAT(Trustees(old, old.UserId()), OwnsHome());

    base::FailNext("CreateProperty", 0x89F7);
    EXPECT_EQ(TWSetupQueueServer("OLD", "ANY", kHome), kSetupFailed);
    EXPECT_THAT(Trace(), AllOf(HasSubstr("NWCreateProperty failed.Return :89f7"), Not(HasSubstr(kSecret))));
    for (const auto& file : std::filesystem::directory_iterator(base::SiteDirectory()))
        EXPECT_FALSE(file.is_regular_file() && base::LoadFile(file)->find(kSecret) != std::string::npos) << file;

    base::FailNext("GetObjectID", 0x8808);
    EXPECT_EQ(TWDeleteQueue("OLD", "WQ6_HALV"), nw::kServerUnreachable);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TWDeleteQueue("OLD", "WQ6_HALV"), nw::kOk);
        EXPECT_EQ(TWDeleteQueueServer("OLD"), nw::kOk);
    }
    EXPECT_EQ(TWGetSetupQueue("OLD").Error(), nw::kNoSuchObject);
    EXPECT_EQ(nw::GetObjectID(connection, BinderyQueueServer()).Error(), nw::kNoSuchObject);
}

TEST_F(Installation, WithoutAUserMakesTheConnectionsOwnATrustee)
{
    const site::Server old = AddOld();
    EXPECT_EQ(TWAddQServerToBindery(old.Connection(), std::nullopt, {.homeDirectory = kHome}), nw::kOk);
    EXPECT_THAT(Trustees(old, old.UserId()), OwnsHome());
}

TEST_F(Installation, ABinderyLoginToADirectoryServerGivesABinderyQueueWithTheServersName)
{
    srv.LogInThroughBindery();
    EXPECT_EQ(TWSetupQueueServer("SRV", "", kHome), nw::kOk);
    EXPECT_EQ(TWSetupQueue("SRV", "", ""), nw::kOk);
    EXPECT_TRUE(nw::GetObjectID(srv.Connection(), BinderyQueue("WQ6_SRV")));
    EXPECT_EQ(IsQueueClassDefined(), nw::kNoSuchClass);
}

TEST_F(Installation, InTheDirectoryDefinesItsClassesAndRemovalTakesThemOnceUnused)
{
    tree.AddServer("TWO").LogIn();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TWSetupQueueServer("SRV", "", kHome), nw::kOk);
        EXPECT_EQ(TWSetupQueue("SRV", "", ""), nw::kOk);
        EXPECT_EQ(TWSetupQueue("TWO", "", ""), nw::kOk);
    }
    EXPECT_EQ(AreProductClassesDefined(), nw::kOk);
    EXPECT_THAT(ds::ReadClassDef(kQueueServerClass)->optional,
                ElementsAre("Security Equals", "Network Address Restriction"));
    EXPECT_EQ(Directory().VerifyObjectPassword(kQueueServer, kSecret), nw::kOk);
    EXPECT_THAT(*Directory().Read("SRV.Demo", "ACL"),
                testing::Contains(ds::Value(ds::Acl{"[All Attributes Rights]", kQueueServer, ds::kAttributeRead})));
    EXPECT_THAT(Trustees(srv, *TWGetDSObjectID("SRV", kQueueServer)), OwnsHome());
    EXPECT_EQ(*TWGetQServerName("WQ6_SRV"), kQueueServer);

    EXPECT_EQ(TWDeleteQueue("SRV", TWGetSetupQueue("SRV")->name), nw::kOk);
    EXPECT_EQ(IsQueueClassDefined(), nw::kOk);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TWDeleteQueue("TWO", "WQ6_TWO.Demo"), nw::kOk);
        EXPECT_EQ(TWDeleteQueueServer("SRV"), nw::kOk);
    }
    EXPECT_EQ(IsQueueClassDefined(), nw::kNoSuchClass);
    EXPECT_EQ(IsServerClassDefined(), nw::kNoSuchClass);
}

TEST_F(Installation, ThePrintVariantsLeaveTheSchemaAlone)
{
    EXPECT_EQ(TWSetupPrintQueueServer("SRV", "", kHome), nw::kOk);
    EXPECT_EQ(TWSetupPrintQueue("SRV", "", ""), nw::kOk);
    EXPECT_EQ(Directory().ReadObjectInfo(kQueueServer)->baseClass, "Print Server");
    EXPECT_EQ(Directory().ReadObjectInfo("WQ6_SRV.Demo")->baseClass, "Queue");
    EXPECT_EQ(AreProductClassesDefined(), nw::kNoSuchClass);
}

TEST_F(Installation, WithoutThePasswordMakesNoQueueServerButQueues)
{
    const site::Server old = AddOld();
    dos::DeleteFile(kPasswordFile);
    EXPECT_EQ(TWSetupQueueServer("OLD", "", kHome), kSetupFailed);
    EXPECT_EQ(TWSetupQueueServer("SRV", "", kHome), kSetupFailed);
    EXPECT_EQ(TWSetupPrintQueueServer("SRV", "", kHome), kSetupFailed);
    EXPECT_FALSE(nw::GetObjectID(old.Connection(), BinderyQueueServer()));
    EXPECT_FALSE(Directory().ReadObjectInfo(kQueueServer));
    EXPECT_EQ(IsServerClassDefined(), nw::kNoSuchClass);
    EXPECT_EQ(TWSetupQueue("SRV", "", ""), nw::kOk);
}

TEST_F(Installation, Failures)
{
    EXPECT_EQ(TWSetupQueue(std::nullopt, std::nullopt, ""), kNoServerGiven);
    EXPECT_EQ(TWSetupQueueServer("SRV", "", std::nullopt), kMissingArgument);
    EXPECT_EQ(TWSetupQueue("NONE", "", ""), kNoConnection);
    EXPECT_EQ(TWDeleteQueue("SRV", std::nullopt), kNoQueueName);

    base::FailNext("DSDefineClass", -672);
    EXPECT_EQ(TWSetupQueue("SRV", "", ""), nw::kNoAccess);
    EXPECT_EQ(TWGetSetupQueue("SRV").Error(), nw::kNoSuchEntry);

    base::FailNext("DSMapNameToID", -601);
    EXPECT_EQ(TWSetupQueueServer("SRV", "", "SYS:MISSING"), nw::kInvalidPath);
    EXPECT_EQ(clock.Ticks(), 20s);
    EXPECT_TRUE(Directory().ReadObjectInfo(kQueueServer));
}

TEST_F(Installation, ALinkAdmitsTheQueuesHostAndLeavesNoConnectionBehind)
{
    const nw::Connection two = tree.AddServer("TWO").LogIn().Connection();
    const nw::NetAddress address = nw::GetConnectionStatus(two)->address;
    ASSERT_EQ(TWSetupQueue("TWO", "", ""), nw::kOk);
    ASSERT_EQ(TWSetupQueueServer("SRV", "", kHome), nw::kOk);
    nw::DetachFromFileServer(two);

    for (const char* queue : {"WQ6_TWO.Demo", "CN=WQ6_TWO.O=Demo"}) {
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(TWLinkQueueServerToQueue(queue, kQueueServer, LinkChange::Add), nw::kOk) << queue;
        EXPECT_EQ(*TWGetQServerName("WQ6_TWO"), kQueueServer);
        EXPECT_THAT(*Directory().Read(kQueueServer, "Network Address Restriction"), ElementsAre(ds::Value(address)));

        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(TWLinkQueueServerToQueue(queue, kQueueServer, LinkChange::Remove), nw::kOk) << queue;
        EXPECT_EQ(TWGetQServerName(queue).Error(), nw::kNoSuchAttribute);
        EXPECT_FALSE(Directory().Read(kQueueServer, "Network Address Restriction"));
    }
    EXPECT_FALSE(nw::GetConnectionID("TWO"));
}

} // namespace
} // namespace twnet
