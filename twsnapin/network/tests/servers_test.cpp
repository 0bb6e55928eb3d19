#include "platform/netware/directory_session.h"
#include "testing/core/full_disk.h"
#include "twsnapin/network/directory/search.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/enum_server.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/network/servers/service_detection.h"
#include "twsnapin/network/tests/network_test.h"

namespace twnet {
namespace {

using site::kEngineSemaphore;

/// Stops after ten, so that a walk that never ends shows as a wrong list.
StringList Walk(std::optional<std::string> first, auto next)
{
    StringList names;
    for (auto name = std::move(first); name && names.size() < 10; name = next())
        names.push_back(*name);
    return names;
}

StringList ProductServers()
{
    return Walk(NWFINDFIRSTTWSERVER(), [] { return NWFINDNEXTTWSERVER(); });
}

std::string Padded(std::string tree)
{
    tree.resize(31, ' ');
    return tree;
}

class Servers : public NetworkTest {
protected:
    site::Server a = site::AddServer("A").RunEngine().LogIn();
    site::Server b = site::AddServer("B").HoldSemaphore(kEngineSemaphore, 1).LogIn();
    site::Server c = site::AddServer("C").LogIn();
};

TEST_F(Servers, TheEngineStateIsItsSemaphore)
{
    EXPECT_EQ(*TWGetTarnwellStatus(a.Connection()), EngineState::Running);
    EXPECT_EQ(*TWGetTarnwellStatus(b.Connection()), EngineState::Paused);
    EXPECT_EQ(TWGetTarnwellStatus(c.Connection()).Error(), kEngineNotRunning);
    EXPECT_EQ(TWSetTarnwellStatus(c.Connection(), EngineState::Running), kEngineNotRunning);
    EXPECT_EQ(nw::console::SemaphoreValue("C", kEngineSemaphore), std::nullopt);

    const std::tuple<int, EngineState, nw::Code, int> cases[] = {
        {1, EngineState::Running, nw::kOk, 2}, {2, EngineState::Running, nw::kOk, 2},
        {2, EngineState::Paused, nw::kOk, 1},  {1, EngineState::Paused, nw::kOk, 1},
        {7, EngineState::Running, nw::kOk, 7}, {0, EngineState::Running, kNoEngineState, 0},
    };
    for (const auto& [before, wanted, code, after] : cases) {
        c.HoldSemaphore(kEngineSemaphore, before);
        EXPECT_EQ(TWSetTarnwellStatus(c.Connection(), wanted), code);
        EXPECT_EQ(nw::console::SemaphoreValue("C", kEngineSemaphore), after);
    }
    EXPECT_EQ(TWGetTarnwellStatus(c.Connection()).Error(), kNoEngineState);
    base::FailNext("SignalSemaphore", 0x89FF);
    EXPECT_EQ(TWSetTarnwellStatus(b.Connection(), EngineState::Running), nw::kServerFailure);
}

TEST_F(Servers, AccessIsCheckedStepByStep)
{
    const site::Server srv = site::AddTree("DEMO").AddServer("SRV");
    EXPECT_EQ(TWIsValidServerConn("SRV"), kNoConnection);
    srv.LogInThroughBindery();
    EXPECT_EQ(TWIsValidServerConn("SRV"), kNoHomeDirectory);
    srv.AddFile("SYS:PUBLIC\\TARNWELL.HOM", "SYS:TARNWELL");
    EXPECT_EQ(TWIsValidServerConn("SRV"), kHomeUnreachable);
    srv.InstallProduct();
    EXPECT_EQ(TWIsValidServerConn("SRV"), kEngineNotRunning);
    srv.RunEngine();
    EXPECT_EQ(TWIsValidServerConn("SRV"), kDirectoryConnectionWanted);
    srv.LogIn();
    EXPECT_EQ(TWIsValidServerConn("SRV"), nw::kOk);
    srv.AddFile("SYS:TARNWELL\\TWCONFIG.INI", kEmulation).LogInThroughBindery();
    EXPECT_EQ(TWIsValidServerConn("SRV"), nw::kOk);
    srv.LogIn();
    EXPECT_EQ(TWIsValidServerConn("SRV"), kBinderyConnectionWanted);
}

TEST_F(Servers, AFullDiskIsNotTakenForAServerWithoutTheEngine)
{
    a.InstallProduct();
    const twtest::FullDisk full;
    EXPECT_EQ(TWIsValidServerConn("A"), nw::kInsufficientSpace);
    EXPECT_TRUE(IsEngineStateUnwritable("A"));
    EXPECT_FALSE(IsEngineStateUnwritable("NOWHERE"));
}

TEST_F(Servers, ProductServersAdvertiseOrAreLoggedInTo)
{
    site::AddServer("D").RunEngine().Advertise("TRSHORT", nw::ObjectType::ProductServer).Attach();
    EXPECT_THAT(ProductServers(), ElementsAre("A", "D", "B"));
    EXPECT_EQ(NWFINDNEXTTWSERVER(), std::nullopt);
    EXPECT_EQ(NWTWSERVERCOUNT(), 3);
    EXPECT_THAT(NWTWSERVERLOGGEDLIST(), ElementsAre("A", "B"));
    EXPECT_THAT(*NWEXPANDTWSERVERLOGGEDLIST(), ElementsAre("A", "B"));
    EXPECT_EQ(NWGETLOGGEDTARNWELLSERVER(), "A");
    EXPECT_TRUE(NWISTWSERVER("b") && NWTWSERVERBYMAINNAME("C", "d"));
    EXPECT_FALSE(NWISTWSERVER("C") || NWISTWSERVER("D") || NWTWSERVERBYMAINNAME("A", "C"));

    const auto unadvertised = [] { return TWGetNextValidTWServer(); };
    EXPECT_THAT(Walk(unadvertised(), unadvertised), ElementsAre("B"));
    EXPECT_EQ(unadvertised(), "B");
    std::uint16_t iterator = 0;
    const auto loggedIn = [&] { return TWGetNextValidTWServer(iterator); };
    EXPECT_THAT(Walk(loggedIn(), loggedIn), ElementsAre("A", "B"));
}

TEST_F(Servers, AFirstCallForgetsAnAbandonedWalk)
{
    c.HoldSemaphore(kEngineSemaphore, 2);
    NWFINDFIRSTTWSERVER();
    EXPECT_EQ(NWFINDNEXTTWSERVER(), "B");
    EXPECT_THAT(ProductServers(), ElementsAre("A", "B", "C"));
}

TEST_F(Servers, TheProductListHasEachNameOnceButForPrefixes)
{
    a.Advertise("TR06999999A", nw::ObjectType::ProductServer);
    site::AddServer("BACKUP1");
    EXPECT_THAT(NWEXPANDTWSERVERLIST(), ElementsAre("A", "B"));
    SetModuleIni("[TW-Service-Detection]\r\nNoTwSAPOnNetwork=1\r\nNoTwSAP-Search1=backup1IGNORED\r\n"
                 "NoTwSAP-Search5=a\r\n");
    EXPECT_THAT(NWEXPANDTWSERVERLIST(), ElementsAre("A", "B", "A", "BACKUP1"));
}

TEST_F(Servers, FileServersComeFromTheBinderyOrElseTheConnections)
{
    site::AddServer("D");
    nw::LogoutFromFileServer(b.Connection());
    c.SetVersion(1, 0);
    EXPECT_THAT(NWEXPANDSERVERLIST(), ElementsAre("A", "B", "C", "D"));
    EXPECT_THAT(Walk(NWFINDFIRSTSERVER("C"), [] { return NWFINDNEXTSERVER("C"); }), ElementsAre("A", "B", "C", "D"));
    EXPECT_THAT(*NWSERVERLOGGEDLIST(), ElementsAre("A", "C"));
    EXPECT_THAT(*NWEXPANDSERVERLOGGEDLIST(), ElementsAre("A"));
    EXPECT_TRUE(NWVALIDSERVER("D"));
    EXPECT_FALSE(NWVALIDSERVER("*"));

    base::FailNext("ScanObject");
    EXPECT_EQ(NWSERVERCOUNT(), 3);
    SetModuleIni("[TW-Service-Detection]\r\nNoTwSAPOnNetwork=1\r\n");
    base::FailNext("ScanObject");
    EXPECT_EQ(NWFINDFIRSTSERVER("C"), "C");
    base::FailNext("GetConnectionList");
    EXPECT_EQ(NWEXPANDSERVERLOGGEDLIST(), std::nullopt);
}

TEST_F(Servers, AnEnumerationKeepsToItsRoom)
{
    EXPECT_EQ(EnumServer({.server = "NOWHERE", .room = 100}).Error(), kNoConnection);
    EXPECT_EQ(EnumServer({}).Error(), kNoBuffer);
    EXPECT_EQ(EnumServer({.omitNames = true, .countOnly = true})->bytes, 48u);
    EXPECT_EQ(EnumServer({.room = 48})->entries.at(2).name, "C");
    EXPECT_EQ(EnumServer({.room = 47}).Error(), kNoRoom);
    EXPECT_EQ(EnumServer({.omitNames = true, .room = 42})->count, 3u);

    EnumIterator iterator;
    const EnumRequest request{.flags = kAdvertisedProductServers, .room = 16};
    EXPECT_EQ(EnumServer(request, &iterator)->entries.at(0).name, "A");
    EXPECT_EQ(EnumServer(request, &iterator).Error(), kNoMoreEntries);
}

class Trees : public NetworkTest {
protected:
    site::Tree demo = site::AddTree("DEMO").AddContainer("OU=Sales.O=Demo");
    site::Server one = demo.AddServer("ONE").InstallQueue();
    site::Server two = demo.AddServer("TWO", "OU=Sales.O=Demo").InstallQueue();
    site::Server far = site::AddTree("MY_BRANCH", "O=Branch").AddServer("FAR").InstallQueue();

    static void Detect(const std::string& settings)
    {
        SetModuleIni("[TW-Service-Detection]\nDSServiceDetection=1\n" + settings);
    }

    static constexpr const char* kThreeTrees =
        "TotalDSTreesToBeSearched=3\nDSTree1=GONE\nDSServer1=NOWHERE\nDSTree1SearchContext1=Demo\n"
        "DSTree2=DEMO\nDSServer2=ONE\nDSTree2SearchContext1=Nothing\nDSTree2SearchContext3=Sales.Demo\n"
        "DSTree3=MY BRANCH\nDSServer3=FAR\nDSTree3SearchContext1=Branch\n";
};

TEST_F(Trees, NamesArePaddedWithBlanks)
{
    one.Attach();
    EXPECT_EQ(TWGetCurDSTree(), std::nullopt);
    two.LogIn();
    EXPECT_EQ(TWGetCurDSServer(), "TWO");
    EXPECT_EQ(TWGetCurDSTree(), Padded("DEMO"));
    EXPECT_EQ(NWGETDSTREENAMEONSERVER("FAR"), Padded("MY BRANCH"));
    EXPECT_EQ(NWGETDSTREENAMEONSERVER("ONE"), Padded("DEMO"));
    EXPECT_THAT(*NWSERVERCONNECTIONLIST(), ElementsAre("ONE", "TWO"));
}

TEST_F(Trees, ServersAreMatchedToTheirTreeByAddress)
{
    EXPECT_EQ(TWENUMSERVERSINDSTREE(Padded("DEMO")).Error(), kNoMoreEntries);
    one.Attach();
    EXPECT_EQ(NWFINDFIRSTDSTREE(), Padded("DEMO"));
    EXPECT_THAT(*TWENUMSERVERSINDSTREE(Padded("DEMO")), ElementsAre("ONE", "TWO"));
    EXPECT_THAT(*TWENUMSERVERSINDSTREE(Padded("OTHER")), ElementsAre());
    EXPECT_THAT(Walk(NWFINDNEXTDSTREE(), [] { return NWFINDNEXTDSTREE(); }),
                ElementsAre(Padded("DEMO"), Padded("MY BRANCH")));

    nw::console::StopAdvertising("TWO", {"TWO", nw::ObjectType::FileServer});
    EXPECT_THAT(*TWENUMSERVERSINDSTREE(Padded("DEMO")), ElementsAre("ONE"));
}

TEST_F(Trees, SearchesFindObjectsByClass)
{
    using nw::ds::Scope;
    one.LogIn();
    EXPECT_THAT(*TWENUMSERVERSINCURDSTREE(), testing::IsSupersetOf({"CN=ONE.O=Demo", "CN=TWO.OU=Sales.O=Demo"}));
    EXPECT_THAT(TWENUMDSOBJINCONTEXT("Demo", Scope::OneLevel, "Halvoran:Queue").names, ElementsAre("WQ6_ONE"));
    EXPECT_THAT(TWENUMDSOBJINCONTEXT("Demo", Scope::Subtree, "Queue").names, ElementsAre());
    base::FailNext("DSAbbreviateName", -610, 1);
    const FoundObjects found = TWENUMDSOBJINCONTEXT("Demo", Scope::Subtree, "Halvoran:Queue");
    EXPECT_EQ(found.code, nw::kIllegalEntryName);
    EXPECT_THAT(found.names, ElementsAre("WQ6_TWO"));
}

TEST_F(Trees, DetectionLooksInTheNameContext)
{
    one.LogIn();
    demo.AddObject("Q.Demo", "Halvoran:Queue", {{"Queue Directory", "SYS:SYSTEM"}});
    EXPECT_EQ(TWDETECTDSSERVICEINTREE(), std::nullopt);
    Detect("");
    EXPECT_THAT(Walk(TWDETECTDSSERVICEINTREE(), TWDETECTDSSERVICEINTREE), ElementsAre("ONE"));
    Detect("DSSubTreeSearchMode=1\n");
    EXPECT_THAT(ProductServers(), ElementsAre("TWO"));
}

TEST_F(Trees, WithALoginDetectionKeepsToItsTree)
{
    one.LogIn();
    Detect(kThreeTrees);
    EXPECT_THAT(ProductServers(), ElementsAre("TWO"));
    EXPECT_THAT(*NWSERVERCONNECTIONLIST(), ElementsAre("ONE"));
}

TEST_F(Trees, WithoutALoginDetectionVisitsEachTreeAndReturns)
{
    two.Attach();
    Detect(kThreeTrees);
    EXPECT_EQ(NWFINDFIRSTTWSERVER(), "TWO");
    EXPECT_EQ(NWFINDNEXTTWSERVER(), "FAR");
    EXPECT_THAT(ProductServers(), ElementsAre("TWO", "FAR"));
    EXPECT_THAT(Trace(), HasSubstr("Could not attach to DSServer NOWHERE, DS Tree GONE"));
    EXPECT_EQ(*nw::GetFileServerName(*nw::GetPrimaryConnectionID()), "TWO");
    EXPECT_EQ(*nw::ds::GetPreferredTree(), nw::ds::PadTreeName("DEMO"));
}

} // namespace
} // namespace twnet
