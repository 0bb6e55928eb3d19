#include "standins/twdb/twdb.h"

#include "common/records/database.h"
#include "common/records/password_record.h"
#include "platform/base/faults.h"
#include "platform/dos/paths.h"
#include "standins/scrambling/scrambling.h"
#include "standins/site/builder.h"
#include "standins/twdb/listings.h"
#include "standins/twdb/stored_logins.h"
#include "testing/core/site_test.h"

namespace twdb {
namespace {

TEST(SerialNumbers, CompareAndAddByValue)
{
    EXPECT_EQ(TWCOMPARESERIAL("100", "99"), SerialOrder::Greater);
    EXPECT_EQ(TWCOMPARESERIAL("0000000099", "100"), SerialOrder::Less);
    EXPECT_EQ(TWCOMPARESERIAL("", "000"), SerialOrder::Equal);
    EXPECT_EQ(TWCOMPARESERIAL("12A", "1"), SerialOrder::NotNumbers);

    EXPECT_EQ(TWADDSERIAL("200001", "0000100000"), "300001");
    EXPECT_EQ(TWADDSERIAL("", "0"), "0");
    EXPECT_EQ(TWADDSERIAL(std::string(30, '9'), "1"), "1" + std::string(30, '0'));
    EXPECT_EQ(TWADDSERIAL(std::string(31, '9'), "1"), std::nullopt);
    EXPECT_EQ(TWADDSERIAL("1", "-1"), std::nullopt);
}

class Database : public twtest::SiteTest {
protected:
    Database()
    {
        EXPECT_TRUE(records::CreateDatabase(server.Locate("SYS:TARNWELL\\DATABASE")));
        TWOPENSERVERDB("FS1/SYS:TARNWELL\\DATABASE");
    }

    static recapi::Handle Open(recapi::OpenMode mode) { return RECOPEN(TWGETDBDIRECTORY() + "TWOBJECT.DB", mode); }

    site::Server server = site::AddServer("FS1").InstallProduct().LogIn();
};

TEST_F(Database, AServerWithoutTheProductLeavesNoDatabaseSelected)
{
    site::AddServer("FILES").LogIn();
    EXPECT_NE(TWSETDBSERVER("FILES"), 0);
    EXPECT_EQ(TWGETDBDIRECTORY(), "");
    TWOPENSERVERDB("FS1");
    EXPECT_EQ(TWGETDBDIRECTORY(), "FS1/SYS:\\TARNWELL\\DATABASE\\");
}

TEST_F(Database, ANameIsAddedOnceAndOnlyWhenItIsKnownToBeMissing)
{
    EXPECT_EQ(TWDBGETOBJECTID(*Open(recapi::OpenMode::ReadOnly), "Pat"), 0);

    const auto objects = Open(recapi::OpenMode::Update);
    const records::ObjectId pat = TWDBGETOBJECTID(*objects, "Pat");
    EXPECT_EQ(TWDBGETOBJECTID(*objects, "PAT"), pat);
    EXPECT_EQ(TWDBGETOBJECTID(*objects, std::string(600, 'x')), 0);
    base::FailNext("BtrieveGetEqual", 2);
    EXPECT_EQ(TWDBGETOBJECTID(*objects, "Pat"), 0);
    EXPECT_EQ(RecordCount(*objects), 1);

    EXPECT_EQ(TWDBGETOBJECTNAME(nullptr, pat), "Pat");
    EXPECT_EQ(TWDBGETOBJECTNAME(objects.get(), pat, 2), "Pa");
    EXPECT_EQ(TWDBGETOBJECTNAME(objects.get(), pat + 1), "");
}

TEST_F(Database, ASessionNameJoinsHostAndPathInTheHostsForm)
{
    const auto objects = Open(recapi::OpenMode::Update);
    const auto id = [&](const char* name) { return TWDBGETOBJECTID(*objects, name); };
    EXPECT_EQ(TWDBBUILDSESSIONNAME(nullptr, id("FS1"), id("SYS:")), "FS1/SYS:");
    EXPECT_EQ(TWDBBUILDSESSIONNAME(nullptr, id("\\\\PC7"), id("C")), "\\\\PC7\\C");
    EXPECT_EQ(TWDBBUILDSESSIONNAME(nullptr, 0, id("SYS:")), "SYS:");
}

TEST_F(Database, AgentWorkstationsAreReadABatchAtATimeWhileAReadingIsOpen)
{
    using records::AddressKind;
    ASSERT_TRUE(records::Store(server.Locate("SYS:TARNWELL\\DATABASE"),
                               std::vector<records::NodeRecord>{
                                   {.addressKind = AddressKind::TcpIp, .address = "192.0.2.9", .secondName = "pc"},
                                   {.addressKind = AddressKind::Ipx, .address = "000000B2-000000000001"},
                                   {.addressKind = AddressKind::TcpIp, .address = "192.0.2.1", .secondName = "unix"},
                                   {.addressKind = AddressKind::TcpIp, .address = "192.0.2.5", .secondName = "mac"},
                               }));
    base::Bytes block(10 * AgentWorkstationEntry::kSize, 0xAA);
    const auto entry = [&](std::size_t at) {
        return AgentWorkstationEntry::Decode(base::ByteView(block).subspan(at * AgentWorkstationEntry::kSize));
    };

    EXPECT_EQ(TWDBREADBLOCK(BlockRead::Next, block, 10), 0);
    EXPECT_EQ(block, base::Bytes(block.size(), 0xAA));

    EXPECT_EQ(TWDBREADBLOCK(BlockRead::First, block, 2), 2);
    EXPECT_EQ(entry(0)->address, "192.0.2.1");
    EXPECT_EQ(base::AsText(base::ByteView(block).subspan(66, 5)), std::string_view("unix\0", 5));
    EXPECT_EQ(entry(1)->name, "mac");
    EXPECT_EQ(TWDBREADBLOCK(BlockRead::Next, block, 10), 1);
    EXPECT_EQ(entry(0)->name, "pc");
    EXPECT_EQ(TWDBREADBLOCK(BlockRead::Next, block, 10), 0);
    EXPECT_EQ(TWDBREADBLOCK(BlockRead::End, block, 10), 0);
    EXPECT_EQ(TWDBREADBLOCK(BlockRead::Next, block, 10), 0);

    // A new reading starts from the first again, and no more go in than the block holds.
    EXPECT_EQ(TWDBREADBLOCK(BlockRead::First, std::span(block).first(AgentWorkstationEntry::kSize + 1), 10), 1);
    EXPECT_EQ(entry(0)->name, "unix");
    EXPECT_EQ(entry(1), (AgentWorkstationEntry{.address = "192.0.2.5", .name = "mac"}));
    EXPECT_EQ(AgentWorkstationEntry::Decode(base::ByteView(block).first(AgentWorkstationEntry::kSize - 1)),
              std::nullopt);
    TWDBREADBLOCK(BlockRead::End, block, 10);
}

TEST_F(Database, EachUserGetsTheirOwnStoredLoginThoughTheFileIsClosedToThem)
{
    server.AddUser("PAT");
    const auto objects = Open(recapi::OpenMode::Update);
    const auto id = [&](const char* name) { return TWDBGETOBJECTID(*objects, name); };
    const auto login = [&](const char* owner, const char* server, const char* user, const char* password) {
        return records::PasswordRecord{id(owner), id(server), id(user), *scrambling::ScramblePassword(password)};
    };
    ASSERT_TRUE(records::Store(server.Locate("SYS:TARNWELL\\DATABASE"),
                               std::vector{login("SUPERVISOR", "FS2", "SUPERVISOR", "secret"),
                                           login("SUPERVISOR", "FS3", "SUPERVISOR", "secret"),
                                           login("PAT", "FS2", "PAT", "own")}));
    const auto stored = [](const char* server) {
        const auto found = TWDBGETLOGININFO("FS1/SYS:TARNWELL\\DATABASE", server);
        return found ? found->user + ' ' + found->password : "none";
    };
    EXPECT_EQ(stored("FS3"), "SUPERVISOR secret");

    server.LogIn("PAT");
    EXPECT_EQ(dos::Resolve("FS1/SYS:TARNWELL\\DATABASE\\TWPASSWD.DB").Error(), dos::kAccessDenied);
    EXPECT_EQ(stored("FS2"), "PAT own");
    EXPECT_EQ(stored("FS3"), "none");
    EXPECT_EQ(TWDBGETLOGININFO("FS1/SYS:TARNWELL\\NOWHERE", "FS2"), std::nullopt);
}

} // namespace
} // namespace twdb
