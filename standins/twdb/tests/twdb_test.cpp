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

TEST_F(Database, NamesAreReadInSlotsABatchAtATimeUntilTheLastIsStored)
{
    const std::string directory = "FS1/SYS:TARNWELL\\DATABASE";
    ASSERT_TRUE(
        records::Store(server.Locate("SYS:TARNWELL\\DATABASE"), std::vector<records::ObjectRecord>{
                                                                    {.id = 1, .type = kServerObject, .name = "FS1"},
                                                                    {.id = 2, .type = kHostObject, .name = "\\\\PC"},
                                                                    {.id = 3, .type = kServerObject, .name = "ARCHIVE"},
                                                                    {.id = 4, .type = kServerObject, .name = "RETIRED"},
                                                                }));
    base::Bytes block(3 * 6, 0xAA);
    const auto slot = [&](std::size_t at) { return base::AsText(base::ByteView(block).subspan(at * 6, 6)); };

    EXPECT_EQ(TWDBREADNAMES(kServerObject, std::nullopt, block, 3, 6), 0);
    EXPECT_EQ(block, base::Bytes(block.size(), 0xAA));

    // Names are cut to their slot, and no more go in than the block holds.
    EXPECT_EQ(TWDBREADNAMES(kServerObject, directory, block, 5, 6), 3);
    EXPECT_EQ(slot(0), std::string_view("FS1\0\0\0", 6));
    EXPECT_EQ(slot(1), std::string_view("ARCHI\0", 6));
    EXPECT_EQ(slot(2), std::string_view("RETIR\0", 6));

    EXPECT_EQ(TWDBREADNAMES(kServerObject, directory, block, 2, 6), 2);
    EXPECT_EQ(TWDBREADNAMES(kServerObject, std::nullopt, block, 2, 6), 1);
    EXPECT_EQ(slot(0), std::string_view("RETIR\0", 6));
    EXPECT_EQ(TWDBREADNAMES(kServerObject, std::nullopt, block, 2, 6), 0);

    EXPECT_EQ(TWDBREADNAMES(kHostObject, directory, block, 2, 6), 1);
    EXPECT_EQ(TWDBREADNAMES(kServerObject, "FS1/SYS:ELSEWHERE", block, 2, 6), 0);
}

TEST_F(Database, OneSearchOfGroupsOrMembersIsOpenUntilItIsClosed)
{
    using records::AddressKind;
    ASSERT_TRUE(records::Store(server.Locate("SYS:TARNWELL\\DATABASE"),
                               std::vector<records::NodeRecord>{
                                   {.addressKind = AddressKind::AppleTalk, .address = "JOE@SALES"},
                                   {.addressKind = AddressKind::AppleTalk, .address = "ANN@STAFF"},
                                   {.addressKind = AddressKind::AppleTalk, .address = "ANNABEL@SALES"},
                                   {.addressKind = AddressKind::TcpIp, .address = "192.0.2.1"},
                               }));
    base::Bytes buffer(5, 0xAA);
    const auto found = [&] { return base::RecordReader(buffer).Text(0, buffer.size()); };

    EXPECT_FALSE(TWDBFINDNEXT(buffer));
    EXPECT_EQ(buffer, base::Bytes(5, 0xAA));

    ASSERT_TRUE(TWDBFINDFIRST(buffer));
    EXPECT_EQ(found(), "SALE");
    ASSERT_TRUE(TWDBFINDNEXT(buffer));
    EXPECT_EQ(found(), "STAF");
    EXPECT_FALSE(TWDBFINDNEXT(buffer));
    // A search of the groups is no search of a group's members.
    EXPECT_FALSE(TWDBFINDNEXTONSERVER("SALES", buffer));

    ASSERT_TRUE(TWDBFINDFIRSTONSERVER("SALES", buffer));
    EXPECT_EQ(found(), "ANNA");
    EXPECT_FALSE(TWDBFINDNEXTONSERVER("STAFF", buffer));
    EXPECT_FALSE(TWDBFINDNEXT(buffer));
    ASSERT_TRUE(TWDBFINDNEXTONSERVER("SALES", buffer));
    EXPECT_EQ(found(), "JOE");
    TWDBFINDCLOSE();
    EXPECT_FALSE(TWDBFINDNEXTONSERVER("SALES", buffer));
    EXPECT_FALSE(TWDBFINDFIRSTONSERVER("NOBODY", buffer));
    TWDBFINDCLOSE();
}

TEST_F(Database, ObjectsAreListedAnArrayAtATimeFromThePlaceThatTheWorkBytesName)
{
    const records::RecordDate day{.year = 1997, .month = 3, .day = 14};
    std::vector<records::ObjectRecord> objects{{.id = 1, .type = kHostObject, .name = "\\\\HOST"}};
    std::vector<records::SessionRecord> sessions;
    for (records::ObjectId id = 2; id <= 41; ++id) {
        objects.push_back({.id = id, .type = kAgentObject, .hostId = 1, .name = "AGENT"});
        sessions.push_back({.id = id, .started = {.date = day}, .sourceHostId = 1, .sourcePathId = id});
    }
    const auto database = server.Locate("SYS:TARNWELL\\DATABASE");
    ASSERT_TRUE(records::Store(database, objects));
    ASSERT_TRUE(records::Store(database, sessions));

    const ObjectQuery query{.first = day, .last = day, .type = kAgentObject, .host = "\\\\host"};
    EXPECT_EQ(query.Encode(), base::Bytes({14, 3, 0xCD, 0x07, 14, 3, 0xCD, 0x07, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    int count = -1;
    std::uint8_t work[2] = {0, 0};
    const auto list = [&](const ObjectQuery* asked, std::string_view on = "FS1") {
        return TWDBENUMOBJECTS(asked, count, on, work[0], work[1], 0);
    };

    EXPECT_EQ(list(nullptr), std::nullopt);
    EXPECT_EQ(count, 0);

    auto array = list(&query);
    ASSERT_TRUE(array);
    EXPECT_EQ(count, 16);
    ASSERT_EQ(array->size(), 16 * FoundObject::kSize);
    EXPECT_EQ(base::RecordReader(*array).U32(30), 2u);
    EXPECT_EQ(FoundObject::Decode(base::ByteView(*array).subspan(15 * FoundObject::kSize))->id, 17u);
    EXPECT_EQ(work[0], 1);

    // The work bytes are the caller's place: going back gives that array again.
    work[0] = 2;
    array = list(nullptr);
    ASSERT_TRUE(array);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(FoundObject::Decode(*array)->id, 34u);
    EXPECT_EQ(work[0], 3);
    EXPECT_EQ(list(nullptr), std::nullopt);
    EXPECT_EQ(work[0], 3);
    work[0] = 0;
    EXPECT_EQ(list(nullptr), std::nullopt);

    // A query that finds nothing, or a server without a database, gives no array.
    EXPECT_EQ(list(&query, "NOWHERE"), std::nullopt);
    const records::RecordDate later{.year = 1998, .month = 1, .day = 1};
    const ObjectQuery laterQuery{.first = later, .last = later, .type = kAgentObject};
    EXPECT_EQ(list(&laterQuery), std::nullopt);
}

} // namespace
} // namespace twdb
