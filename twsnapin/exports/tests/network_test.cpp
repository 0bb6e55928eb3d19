#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "standins/site/builder.h"
#include "testing/core/site_test.h"
#include "twsnapin/exports/twsnapin.h"
#include "twsnapin/util/string_list.h"

namespace {

using testing::ElementsAre;
using twnet::UnpackStringList;

class NetworkExports : public twtest::SiteTest {
protected:
    site::Server a = site::AddTree("DEMO").AddServer("A").InstallProduct("SYS:TARNWELL").RunEngine().LogIn();
    site::Server bb = site::AddServer("BB").Attach();
};

TEST_F(NetworkExports, AListBufferIsMeasuredAndThenFilled)
{
    std::vector<char> buffer(NWSERVERLIST(NWGETCONNID(), nullptr, 0));
    ASSERT_EQ(buffer.size(), 8u);
    EXPECT_EQ(NWSERVERLIST(NWGETCONNID(), buffer.data(), 8), 2);
    EXPECT_THAT(UnpackStringList(buffer.data()), ElementsAre("A", "BB"));

    std::vector<char> small(5);
    EXPECT_EQ(NWSERVERCONNECTIONLIST(0, small.data(), 5), 2);
    EXPECT_THAT(UnpackStringList(small.data()), ElementsAre("A"));
    EXPECT_EQ(NWSERVERLOGGEDLIST(0, nullptr, 0), 8);
    EXPECT_EQ(NWTWSERVERLOGGEDLIST(0, nullptr, 0), 5);
}

TEST_F(NetworkExports, AHeapListGrowsAndSurvivesAFailure)
{
    char* list = NWEXPANDSERVERLOGGEDLIST(nullptr, EXPANDSTRINGLIST(nullptr, "MINE"));
    base::FailNext("GetConnectionList");
    EXPECT_EQ(NWEXPANDTWSERVERLOGGEDLIST(nullptr, list), nullptr);
    list = NWEXPANDSERVERLIST("BB", list);
    EXPECT_THAT(UnpackStringList(list), ElementsAre("MINE", "A", "A", "BB"));
    EXPECT_EQ(FarFree(list), nullptr);

    a.ReleaseSemaphore(site::kEngineSemaphore);
    EXPECT_EQ(NWEXPANDTWSERVERLOGGEDLIST(nullptr, nullptr), nullptr);
    char last[TW_NAME_SIZE] = "";
    EXPECT_EQ(NWGETLOGGEDTARNWELLSERVER(last), 0);
    EXPECT_STREQ(last, "BB");
}

TEST_F(NetworkExports, EachScanFillsABufferOfItsOwnSize)
{
    site::AddTree("OTHER").AddServer("C").RunEngine();
    const std::tuple<decltype(&NWFINDFIRSTSERVER), decltype(&NWFINDNEXTSERVER), int, twnet::StringList> scans[] = {
        {NWFINDFIRSTSERVER, NWFINDNEXTSERVER, TW_NAME_SIZE, {"A", "BB", "C"}},
        {NWFINDFIRSTTWSERVER, NWFINDNEXTTWSERVER, TW_NAME_SIZE, {"A", "C"}},
        {NWFINDFIRSTDSTREE, NWFINDNEXTDSTREE, TW_TREE_NAME_SIZE, {"DEMO", "OTHER"}},
    };
    for (const auto& [first, next, size, expected] : scans) {
        std::vector<char> name(size);
        twnet::StringList names;
        for (bool found = first(nullptr, name.data()); found && names.size() < 10; found = next(nullptr, name.data()))
            names.emplace_back(base::Trim(name.data()));
        EXPECT_EQ(names, expected);
    }
}

TEST_F(NetworkExports, SearchesGiveArraysOfFixedEntries)
{
    site::Tree("DEMO").AddServer("C");
    char tree[TW_TREE_NAME_SIZE];
    ASSERT_EQ(NWFINDFIRSTDSTREE(nullptr, tree), 1);
    char* array = nullptr;
    uint16_t entrySize = 0;
    uint32_t count = 0;
    ASSERT_EQ(TWENUMSERVERSINDSTREE(tree, &array, &entrySize, &count), 0);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(entrySize, 48);
    EXPECT_STREQ(array + entrySize, "C");
    EXPECT_EQ(FarFree(array), nullptr);

    base::FailNext("FarAlloc");
    EXPECT_NE(TWENUMSERVERSINCURDSTREE(&array, &entrySize, &count), 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(count, 0u);
    uint16_t objects = 9;
    EXPECT_EQ(TWENUMDSOBJINCONTEXT("Nowhere", 1, "User", &array, &entrySize, &objects), -601);
    EXPECT_EQ(objects, 0);
    EXPECT_EQ(TWENUMDSOBJINCONTEXT(nullptr, 1, "User", &array, &entrySize, &objects), 3);
}

TEST_F(NetworkExports, NullIsNotEmpty)
{
    char name[TW_FULL_NAME_SIZE] = "stale";
    EXPECT_EQ(NWVALIDSERVER(nullptr), 3);
    EXPECT_EQ(NWVALIDSERVER(""), 0);
    EXPECT_EQ(NWFINDFIRSTSERVER("", name), 0);
    EXPECT_EQ(NWFINDFIRSTSERVER(nullptr, name), 1);
    EXPECT_EQ(NWDSGETUSERCONTEXT(nullptr, name), 1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(NWDSGETUSERCONTEXT("", name), 0);
    EXPECT_STREQ(name, "CN=Admin.O=Demo");
    EXPECT_EQ(NWDSGETCONTEXTTEXT(nullptr), 0u);
    const uint32_t context = NWDSGETCONTEXTTEXT("Demo");
    EXPECT_NE(context, 0u);
    EXPECT_EQ(NWDSFREECONTEXTTEXT(context), 0);
}

TEST_F(NetworkExports, ConfigurationKeepsToItsBuffers)
{
    a.AddFile("SYS:TARNWELL\\TWCONFIG.INI", "[S]\r\nDays=30\r\nLong=" + std::string(999, 'v'));
    char out[TW_PATH_SIZE];
    EXPECT_STREQ(TWGETHOMEDIRECTORY2("A", nullptr), "A/SYS:TARNWELL");
    EXPECT_EQ(TWGETCONFIGVALUE("A", "S", "Days", 7), 30);
    EXPECT_EQ(strlen(TWGETCONFIGSTRING("A", "S", "Long", nullptr, out)), 255u);
    EXPECT_EQ(TWREFORMATTOUNC(("A/SYS:" + std::string(999, 'p')).c_str(), out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(ISPRIVATEPROFILESTRINGENABLED("S", "Days", 1, out, 0x10000, "A/SYS:TARNWELL\\TWCONFIG.INI"), 0);
    EXPECT_STREQ(TWPRODUCTNAME(nullptr), "Queue Class registration failed");
    EXPECT_THAT((std::array{TWCONFIGURATION(0), TWCONFIGURATION(5), TWCONFIGURATION(18)}), ElementsAre(1, 0, 1));
}

} // namespace
