#include "platform/netware/directory_session.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/connection/rights.h"
#include "twsnapin/network/connection/workstation_address.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/tests/network_test.h"
#include "twsnapin/util/product_ini.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

class Connections : public NetworkTest {
protected:
    site::Tree tree = site::AddTree("DEMO").AddContainer("OU=Sales.O=Demo").AddUser("Pat.Demo");
    site::Server srv = tree.AddServer("SRV", "OU=Sales.O=Demo").InstallProduct();
    site::Server old = site::AddServer("OLD").InstallProduct().AddUser("PAT");
};

TEST_F(Connections, ContextsOfTheFourKinds)
{
    const nw::Connection connection = srv.LogIn().Connection();
    const std::tuple<ContextKind, std::string, std::string> cases[] = {
        {ContextKind::ServerContainer, "OU=Sales.O=Demo", "CN=SRV"},
        {ContextKind::Root, "[Root]", "CN=SRV.OU=Sales.O=Demo"},
        {ContextKind::Default, "O=Demo", "CN=SRV.OU=Sales"},
        {ContextKind::TypelessRoot, "[Root]", "SRV.Sales.Demo"},
    };
    for (const auto& [kind, nameContext, server] : cases) {
        const auto context = TWNWDSInit(kind, connection);
        EXPECT_EQ(context->NameContext(), nameContext);
        EXPECT_EQ(*context->GetServerDN(connection), server);
    }
    EXPECT_EQ(TWGetServerContext(*TWNWDSInit(ContextKind::Root), "srv", connection)->context, ".OU=Sales.O=Demo");
    EXPECT_EQ(TWGetServerContext(*TWNWDSInit(ContextKind::TypelessRoot), "srv", connection)->context, ".Sales.Demo");
    const nw::Connection cn = tree.AddServer("CN").LogIn().Connection();
    EXPECT_EQ(TWGetServerContext(*TWNWDSInit(ContextKind::Root), "CN", cn)->context, ".O=Demo");
    EXPECT_EQ(ContainerOf("A\\.B.C"), "C");
    EXPECT_EQ(ContainerOf("TOP"), "[Root]");

    base::FailNext("DSSetContext", -321, 2);
    EXPECT_EQ(TWNWDSInit(ContextKind::Root).Error(), kSetupFailed);
    EXPECT_THAT(Trace(), HasSubstr("TWNWDSInit :NWDSSetContext failed.return febf [Root]:"));
}

TEST_F(Connections, WithoutTheDirectoryClientTheAnswerStaysNo)
{
    nw::console::SetDirectoryClient(false);
    srv.LogInThroughBindery();
    EXPECT_EQ(TWNWDSInit(ContextKind::Root).Error(), nw::kClientFailure);
    EXPECT_EQ(TWIsDSAvailable(), kNotInDirectory);
    nw::console::SetDirectoryClient(true);
    EXPECT_FALSE(NWDSISCONTEXT());
    EXPECT_TRUE(NWSERVERLOGGEDINBYNAME("SRV"));
    EXPECT_EQ(TWGetActualConnInfo("SRV")->type, ConnectionType::BinderyEmulation);
}

TEST_F(Connections, TheWantedTypeAndTheActualOneDiffer)
{
    EXPECT_EQ(TWGetNWConnInfo(std::nullopt).Error(), kMissingArgument);
    EXPECT_EQ(TWGetNWConnInfo("").Error(), nw::kNotAttached);

    srv.LogInThroughBindery();
    EXPECT_EQ(TWGetNWConnInfo("SRV")->type, ConnectionType::Directory);
    EXPECT_EQ(TWGetActualConnInfo("SRV")->type, ConnectionType::BinderyEmulation);

    srv.AddFile("SYS:TARNWELL\\TWCONFIG.INI", kEmulation).LogIn();
    EXPECT_EQ(TWGetNWConnInfo("SRV")->type, ConnectionType::BinderyEmulation);
    EXPECT_EQ(TWGetNWConnInfo("SRV")->user, "ADMIN");
    EXPECT_EQ(TWGetActualConnInfo("SRV")->type, ConnectionType::Directory);
    EXPECT_EQ(TWGetActualConnInfo("SRV")->user, "CN=Admin.O=Demo");

    old.SetVersion(5, 0).LogIn();
    EXPECT_EQ(TWGetNWConnInfo("OLD")->type, ConnectionType::Bindery);
    EXPECT_TRUE(NWISSERVER40("OLD"));
}

TEST_F(Connections, TheCacheLastsAsLongAsTheLogin)
{
    srv.LogIn();
    EXPECT_EQ(TWGetNWConnInfo("SRV", AskUser::No)->user, "");
    srv.AddFile("SYS:TARNWELL\\TWCONFIG.INI", kEmulation);
    EXPECT_EQ(TWGetNWConnInfo("srv")->type, ConnectionType::Directory);
    EXPECT_EQ(TWGetNWConnInfo("srv")->user, "CN=Admin.O=Demo");
    nw::DetachFromFileServer(srv.Connection());
    srv.LogIn();
    EXPECT_EQ(TWGetNWConnInfo("SRV")->type, ConnectionType::BinderyEmulation);

    srv.AddFile("SYS:TARNWELL\\TWCONFIG.INI", "").LogIn("Pat.Demo");
    std::string user;
    EXPECT_FALSE(IsServerSupervisor("SRV", &user));
    EXPECT_EQ(user, "CN=Pat.O=Demo");
    ds::Logout();
    EXPECT_EQ(NWGETUSERONSERVER("SRV"), "");
}

TEST_F(Connections, EachDirectoryRightHasItsOwnTest)
{
    const auto allowed = [] {
        return std::array{isUserSupervisor(*TWGetNWConnInfo("SRV"), SupervisorOf::Root), IsServerSupervisor("SRV"),
                          HasServerRights("SRV"), HasQueueRights("SRV", nullptr, "WQ6_SRV"),
                          DoesUserHAveDeletionRights("SRV")};
    };
    srv.InstallQueue().LogIn();
    EXPECT_THAT(allowed(), testing::Each(true));
    base::FailNext("DSGetEffectiveRights");
    EXPECT_FALSE(HasServerRights("SRV"));
    base::FailNext("DSGetServerDN");
    EXPECT_FALSE(HasQueueRights("SRV", nullptr, "CN=WQ6_SRV.OU=Sales.O=Demo"));
    const ConnectionInfo admin = *TWGetNWConnInfo("SRV");
    base::FailNext("DSCreateContext");
    EXPECT_FALSE(isUserSupervisor(admin, SupervisorOf::Root));
    EXPECT_THAT(Trace(), testing::EndsWith("isUserSupervisor :TWNWDSInit failed \n\r\n"));

    srv.LogIn("Pat.Demo");
    EXPECT_THAT(allowed(), testing::Each(false));
    tree.Grant("Pat.Demo", "SRV.Sales.Demo", ds::kEntrySupervisor);
    EXPECT_THAT(allowed(), ElementsAre(false, true, true, false, false));
    tree.Grant("Pat.Demo", "WQ6_SRV.Sales.Demo", ds::kAttributeWrite, ds::kAllAttributesRights);
    EXPECT_THAT(allowed(), ElementsAre(false, true, true, true, false));
    tree.Grant("Pat.Demo", "Sales.Demo", ds::kEntryDelete);
    EXPECT_THAT(allowed(), ElementsAre(false, true, true, true, true));
}

TEST_F(Connections, InABinderyOnlyTheSupervisorIsAllowed)
{
    EXPECT_FALSE(HasQueueRights("OLD", nullptr, "WQ6_HALV"));
    old.LogIn();
    EXPECT_TRUE(HasQueueRights("OLD", nullptr, "WQ6_HALV"));
    old.LogIn("PAT");
    EXPECT_FALSE(HasQueueRights("OLD", nullptr, "WQ6_HALV"));
}

TEST_F(Connections, TheQueueServerGainsAndLosesTheHome)
{
    for (const site::Server& server : {srv, old}) {
        server.LogIn().AddDirectory("SYS:NEW");
        const auto change = [&](TrusteeChange kind) {
            return TWSetQServerRightsToTarnwellHomeDir(server.Name(), "SYS:NEW", kind);
        };
        EXPECT_TRUE(change(TrusteeChange::Add).Failed());
        server.InstallQueue();
        EXPECT_EQ(change(TrusteeChange::Add), nw::kOk);
        EXPECT_EQ(change(TrusteeChange::Remove), nw::kOk);
        EXPECT_EQ(change(TrusteeChange::Remove), nw::kNoSuchTrustee);
    }
    TWSetQServerRightsToTarnwellHomeDir("SRV", "SYS:NEW", TrusteeChange::Add);
    const auto paths = nw::ScanObjectTrusteePaths(srv.Connection(), *TWGetDSObjectID("SRV", kQueueServerName), "SYS");
    EXPECT_EQ(paths->front().rights, 251);
}

TEST_F(Connections, LoginsAndUsers)
{
    old.Attach();
    EXPECT_FALSE(NWSERVERLOGGEDINBYNAME("OLD") || NWGETSERVERSTATE("OLD") || NWISSERVER40("SRV"));
    EXPECT_EQ(NWGETUSERONSERVER("SRV"), std::nullopt);
    old.LogIn("PAT");
    srv.LogIn();
    EXPECT_TRUE(NWSERVERLOGGEDINBYNAME("OLD") && NWGETSERVERSTATE("OLD") && NWSERVERLOGGEDINBYNAME("SRV"));
    EXPECT_EQ(NWGETUSERONSERVER("OLD"), "PAT");
    NWSETLOCALSTRING("HERE");
    EXPECT_EQ(NWGETUSERONSERVER("HERE"), "BRISKEL");
    ResetStoredNames();

    EXPECT_EQ(NWDSGETUSERCONTEXT("O=Demo"), "CN=Admin.O=Demo");
    EXPECT_EQ(NWDSGETUSERCONTEXT(std::nullopt), std::nullopt);
    base::FailNext("DSWhoAmI");
    EXPECT_EQ(NWDSGETUSERCONTEXT("O=Demo"), std::nullopt);
    EXPECT_EQ(TWIsUserInBinderyContext(srv.Connection(), "cn=robin.ou=sales.o=demo"), nw::kOk);
    EXPECT_EQ(TWIsUserInBinderyContext(srv.Connection(), "A"), kNotInDirectory);
}

TEST(Workstation, WindowsVersions)
{
    EXPECT_TRUE(NWISWIN9X({3, 95}) && NWISWIN9X({4, 0}));
    EXPECT_FALSE(NWISWIN9X({3, 10}));
}

TEST(Workstation, AddressesAsText)
{
    EXPECT_EQ(ParseWorkstationAddress("ws-1234-5"), (WorkstationAddress{0, 0, 0x12, 0x34, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(FormatWorkstationAddress(ParseWorkstationAddress("-AB0000000005-9").value()), "00000000-AB0000000005");
    for (const char* text : {"", "WS-1234", "123456789-1", "1-1234567890123", "12G4-5"})
        EXPECT_EQ(ParseWorkstationAddress(text), std::nullopt) << text;
}

TEST(Workstation, DebugOutputNeedsNoTraceSetting)
{
    testing::internal::CaptureStderr();
    DebugPrintf("%s at %d%%\n", "tape", 50);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tape at 50%\n");
}

} // namespace
} // namespace twnet
