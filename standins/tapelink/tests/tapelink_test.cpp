/*
 * Exercises a tape server end to end: a window sends a request through the link, the event loop
 * brings its replies back, and the tests compare them with the state of the hardware and the
 * records. The fixture installs a demo server, and its window gathers decoded replies until a test
 * looks at them. Tests of interrupted work call the server directly in a forked child, hold a lock
 * on one of its database files, kill the child, and then send an ordinary request to see what the
 * server makes of the remains. Devices and slots are addressed by a Place, device number first,
 * then a slot counted from zero.
 */
#include "common/records/database.h"
#include "common/tape_protocol/request_blocks.h"
#include "platform/desktop/channel.h"
#include "platform/netware/network_database.h"
#include "standins/site/builder.h"
#include "standins/tapelink/tapelink.h"
#include "standins/tapeserver/changes.h"
#include "standins/tapeserver/server.h"
#include "testing/core/small_disk.h"
#include "testing/operator/operator_test.h"
#include "testing/tape_server/tape_server_probe.h"

#include <random>
#include <ranges>
#include <sys/wait.h>
#include <unistd.h>

using namespace tape;
using namespace tapelink;
using Code = TapeRequestCode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using twtest::Hex;
using namespace std::string_literals;

namespace {

/// Collects what the link delivers.
struct Receiver : QObject {
    // Registers both halves of the exchange: the notification goes straight back to the link,
    // which then sends the reply itself as the second message. Without the first handler no reply
    // would be collected.
    Receiver()
    {
        ui::Handle<TapeLinkNotifyMessage>(this, TAPESERVERREPLY);
        ui::Handle<TapeReplyMessage>(this, [this](const TapeReplyMessage& message) {
            // Decoded on arrival because the sender's buffer is filled again for the next reply;
            // keeping the shared pointer would leave several entries showing the same bytes.
            replies.push_back(Reply::Decode(*message.buffer));
            lastReplies += !message.more;
            return 0;
        });
    }
    // The link knows its windows by pointer, so a standing event request must go before the window
    // does. In the fixture the window is destroyed ahead of the base class, since it is a member
    // of the derived one.
    ~Receiver() override { TAPESERVERDELETEREQUESTS(this); }

    // Returns the link's immediate verdict, a SendResult. Replies come later, so the caller has to
    // let the event loop run before reading them. Each call brings a buffer of its own, so
    // requests under way together do not overwrite each other's replies.
    int Send(Code code, const base::Bytes& block = {}, std::string_view server = "FS1")
    {
        return TAPESERVERREQUEST(&handle, server, code, block, this, 0, std::make_shared<TapeReplyBuffer>());
    }

    /// Reply kinds, and for events their codes.
    std::vector<int> TakeKinds()
    {
        std::vector<int> kinds;
        // The exchange empties the list while the loop walks the old contents, so a second call
        // reports what has arrived since the first.
        for (const Reply& reply : std::exchange(replies, {}))
            kinds.push_back(reply.kind == ReplyKind::Event ? int(Event::Decode(reply.payload)->code) : int(reply.kind));
        return kinds;
    }

    std::uint32_t handle = 0;
    std::vector<Reply> replies;
    int lastReplies = 0;
};

// Gives each test a freshly installed demo server and one window. The slots, names and serials
// that the tests expect come from that installation, so a test that changes them does so for its
// own later steps too.
class TapeLink : public twtest::OperatorTest {
protected:
    TapeLink() { twtest::TapeServerProbe::InstallDemoServer(); }

    Status Do(Code code, const base::Bytes& block = {})
    {
        // The lambda sends, and the replies are read straight after, with no separate Settle as a
        // bare Send needs. At least one reply must have come by then, because back() on an empty
        // list is undefined.
        user.Do([&] { EXPECT_EQ(window.Send(code, block), kSent); });
        return window.replies.back().status;
    }

    static std::optional<tapeserver::Medium> At(tapeserver::Place place)
    {
        // Builds a Hardware for each call, so a value taken before a request can be compared with
        // one taken after it. An empty result means there is no medium at that place, as for a
        // drive whose tape has been exported.
        return tapeserver::Hardware("FS1").MediumAt(place);
    }
    static base::HostPath Database() { return site::Server("FS1").Locate("SYS:TARNWELL\\DATABASE"); }

    Receiver window;
};

TEST_F(TapeLink, ListsEndInExactlyOneLastReply)
{
    // Numbers in the blocks are little-endian: 14000000 is 20. The changer's 20 slots come back as
    // two replies of 8 and a last one of 4, which is why three replies are expected and four
    // entries in the third.
    EXPECT_EQ(window.Send(Code::ListSlots, Hex("01 00000000 07000000 14000000")), kSent);
    // Nothing has run the event loop yet, so a reply here would mean that one was delivered inside
    // the send call.
    EXPECT_TRUE(window.replies.empty());
    user.Settle();
    ASSERT_EQ(window.replies.size(), 3u);
    EXPECT_EQ(SlotInventory::Decode(window.replies[2].payload)->Entries().size(), 4u);
    EXPECT_EQ(window.lastReplies, 1);

    site::AddServer("BARE").RunTapeServer().LogIn();
    user.Do([&] { window.Send(Code::ListAdapters, {}, "BARE"); });
    EXPECT_NE(window.replies.back().status, Status::Success);
    user.Do([&] { window.Send(Code::ListDevices, {}, "BARE"); });
    EXPECT_EQ(window.replies.back().status, Status::Success);
    EXPECT_FALSE(DeviceReply::Decode(window.replies.back().payload)->device);
    // The count runs on from the first list: one last reply for the slots and one for each of the
    // two requests to BARE, even where the status is an error or the list is empty.
    EXPECT_EQ(window.lastReplies, 3);
}

TEST_F(TapeLink, SaysWhyARequestCannotBeSent)
{
    // OUT runs a tape server but has nobody logged in, and PLAIN is the reverse, so each of the
    // two can fail for one reason alone.
    site::AddServer("OUT").RunTapeServer();
    site::AddServer("PLAIN").LogIn();
    EXPECT_EQ(window.Send(Code::ListAdapters, {}, "NOWHERE"), kUnknownServer);
    EXPECT_EQ(window.Send(Code::ListAdapters, {}, "OUT"), kNotLoggedIn);
    EXPECT_EQ(window.Send(Code::ListAdapters, {}, "PLAIN"), kNotRunning);
    EXPECT_EQ(window.Send(Code{2}), kBadRequest);
    // This block is as long as the EraseSlots blocks with one entry used further down, but its
    // count says 2. The link refuses it before anything is sent.
    EXPECT_EQ(window.Send(Code::EraseSlots, Hex("01 FF 0200 08000000 00000000 00000000")), kBadRequest);
}

TEST_F(TapeLink, EventsReachEveryWindowAndAnOutcomeOnlyTheOneThatAsked)
{
    Receiver other;
    Do(Code::OpenEvents);
    user.Do([&] { other.Send(Code::OpenEvents); });
    Do(Code::Unload, Hex("01 02 FFFFFFFF"));
    Do(Code::Copy, MediaPairRequestBlock{{0, 5}, {0, 4}}.Encode());
    // The other window's list is this one without 85, 37 and 102, which go to the window that
    // asked for the unload and the copy. What remains, 92, 101, 42, 42, reaches both.
    EXPECT_THAT(window.TakeKinds(), ElementsAre(92, 101, 42, 85, 42, 37, 102));
    EXPECT_THAT(other.TakeKinds(), ElementsAre(92, 101, 42, 42));

    window.Send(Code::Load, Hex("01 FF 03000000"));
    // The load has been sent and its replies still wait, since the loop has not run. Dropping them
    // also ends this window's event request, but the load itself goes ahead, as the other window's
    // 101 and 42 show.
    TAPESERVERDELETEREQUESTS(&window);
    user.Settle();
    EXPECT_TRUE(window.replies.empty());
    EXPECT_THAT(other.TakeKinds(), ElementsAre(101, 42));
}

TEST_F(TapeLink, APeersEventThatNoReplyCanHoldIsDroppedAndTheNextOneArrives)
{
    Do(Code::OpenEvents);
    const auto peer = desktop::Connection::Open("tape." + std::to_string(getpid()));
    ASSERT_TRUE(peer);
    // Encodes an event with the given number of zero bytes as data. Encoding adds 8 bytes in
    // front: 65000 bytes of data make the field of 65008 that the trace reports.
    const auto event = [](std::size_t size) {
        return std::string(base::AsText(Event{TapeServerEvent::DeviceChanged, base::Bytes(size)}.Encode()));
    };
    // The first field names the server and the second holds one encoded event. The packets break
    // that in turn: no event field, an empty one, one of 7 bytes where the header alone takes 8,
    // data too long for a reply, a field too many, and an overlong name. The s suffix keeps the
    // zero bytes, at the first of which a plain literal would end.
    std::vector<desktop::Packet> packets = {
        {""},
        {"FS1"},
        {"FS1", ""},
        {"FS1", "\0\0\0\0\x2A\0\0"s},
        {"FS1", event(1025)},
        {"FS1", event(65000)},
        {"FS1", event(0), event(0)},
        {std::string(300, 'F'), event(0)},
    };
    // A fixed seed makes the same 200 packets on each run, so a failure can be repeated. They have
    // one to three fields.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        desktop::Packet& packet = packets.emplace_back(1 + random() % 3);
        packet[0] = random() % 2 ? "FS1" : "";
        for (std::string& field : packet | std::views::drop(1)) {
            field.resize(random() % 2 ? random() % 16 : random() % 2000);
            // About three bytes in four are zero, so that lengths and codes read from the field
            // are often small enough to get past a first check.
            std::ranges::generate(field, [&] { return static_cast<char>(random() % 4 ? 0 : random()); });
        }
    }
    // The well-formed event comes last, with 1024 bytes of data against the 1025 refused above.
    // Its arrival shows that the channel still works after everything before it.
    packets.push_back({"FS1", event(1024)});
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture
    // anything and has to reach the list without it.
    static std::vector<std::string> traces;
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { traces.push_back(line.toStdString()); });
    // Forgets the replies to OpenEvents, so that the check for a non-empty list below counts just
    // what the packets brought.
    window.replies.clear();
    for (const desktop::Packet& packet : packets)
        user.Do([&] { EXPECT_TRUE(peer->Post(packet)); });
    // The earlier handler returns before the checks, so that later messages no longer end up in
    // the list.
    qInstallMessageHandler(before);

    EXPECT_THAT(traces, Contains(HasSubstr("(2 fields, the last of 65008 bytes)")));
    ASSERT_FALSE(window.replies.empty());
    EXPECT_EQ(window.replies.back().kind, ReplyKind::Event);
    EXPECT_EQ(Event::Decode(window.replies.back().payload)->code, TapeServerEvent::DeviceChanged);
}

TEST_F(TapeLink, RefusesWhatTheHardwareWould)
{
    // The cases share one demo server and run in order. Each is refused and should leave the
    // hardware as it was; one that succeeded by mistake could also change the result of those
    // after it. In the fourth, 14000000 is slot 20, one past the last slot, 19.
    const struct {
        Code code;
        const char* block;
        Status status;
    } cases[] = {
        {Code::Load, "01 02 03000000", Status::DriveFull},
        {Code::Load, "01 03 0B000000", Status::SlotEmpty},
        {Code::Load, "01 03 09000000", Status::Dismounted},
        {Code::Load, "01 03 14000000", Status::NoSuchSlot},
        {Code::Load, "01 04 03000000", Status::DriveNotInChanger},
        {Code::Unload, "01 03 FFFFFFFF", Status::DriveEmpty},
        {Code::EraseSlots, "01 FF 0100 08000000 05000000 00000000", Status::WriteProtected},
        {Code::EraseSlots, "01 FF 0100 08000000 10000000 00000000", Status::CleaningTape},
        {Code::CleanDrive, "01 03 03000000", Status::NotCleaningTape},
        {Code::Import, "01 FF 03000000", Status::SlotOccupied},
        {Code::Export, "07 FF 00000000", Status::NoImportExport},
        {Code::Eject, "06", Status::NoMedium},
        {Code::SetCompression, "06 00000000", Status::NotSupported},
        {Code::Retension, "63", Status::NoSuchDevice},
        {Code::Compare, "00 01 03000000 00 01 04000000 0200", Status::MediaDiffer},
    };
    for (const auto& [code, block, status] : cases)
        EXPECT_EQ(Do(code, Hex(block)), status) << block;
}

TEST_F(TapeLink, AServerThatCannotWriteItsStateSaysSoAndNamesNoDeviceFault)
{
    const struct {
        Code code;
        const char* block;
    } operations[] = {
        {Code::Load, "01 FF 03000000"},
        {Code::Unload, "01 02 FFFFFFFF"},
        {Code::DismountSlots, "01 FF 04000000 04000000"},
        {Code::Export, "01 FF 04000000"},
    };
    for (const bool inodes : {false, true}) {
        const auto answer = twtest::OnFullSite(inodes, [&] {
            int faults = 0;
            // Counts the operations that answer with anything but DatabaseError, so that zero
            // means all four blamed the database and none a drive or a slot.
            for (const auto& [code, block] : operations)
                faults += Do(code, Hex(block)) != Status::DatabaseError;
            return faults;
        });
        // An empty optional means that the small disk could not be set up, which says nothing
        // about the server and is reported apart from a wrong count.
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << (inodes ? "without a free inode" : "full");
    }
}

TEST_F(TapeLink, ADamagedSlotCountRefusesAWideRangeAtOnce)
{
    // With this count the range 0 to 0xFFFFFFFE passes a plain comparison with the number of
    // slots, and walking it would take over four billion steps. The next two requests try slots up
    // to 65535 and slot 65536. A range within the slots that exist must still work, as the
    // dismount of slot 4 shows.
    tapeserver::Setup("FS1").Edit(1, [](TapeDeviceRecord& changer) { changer.slotCount = 0xFFFFFFFF; });
    EXPECT_EQ(Do(Code::MountSlots, Hex("01 FF 00000000 FEFFFFFF")), Status::NoSuchSlot);
    EXPECT_EQ(Do(Code::DismountSlots, Hex("01 FF 00000000 FFFF0000")), Status::NoSuchSlot);
    EXPECT_EQ(Do(Code::Load, Hex("01 FF 00000100")), Status::NoSuchSlot);
    EXPECT_EQ(Do(Code::DismountSlots, Hex("01 FF 04000000 04000000")), Status::Success);
    EXPECT_TRUE(At({1, 4})->dismounted);
}

TEST_F(TapeLink, EachOperationNeedsItsRightOfTheOneLoggedIn)
{
    // The requests that follow run as PAT, who starts without the rights in the table.
    const site::Server fs1 = site::Server("FS1").AddUser("PAT").LogIn("PAT");
    const struct {
        Code code;
        base::Bytes block;
        // The right that PAT needs for the request. It can depend on the flags as well as the
        // code: Format needs 46 with kFormatMedium but 48 with kAssignMedium.
        int right;
    } cases[] = {
        {Code::Format, NewMediumRequestBlock{4, {"NEW", "", "", 0, kFormatMedium}}.Encode(), 46},
        {Code::Format, NewMediumRequestBlock{4, {"", "1010", "DAILY", 0, kAssignMedium}}.Encode(), 48},
        {Code::FormatSlots, SlotListRequestBlock<TapeMediaEntry>{1, kNoDevice, {{7, {"NEW", "", "", 0, 2}}}}.Encode(),
         46},
        {Code::Erase, Hex("04 00000000"), 45},
        {Code::EraseSlots, Hex("01 FF 0100 08000000 07000000 00000000"), 45},
        {Code::Copy, MediaPairRequestBlock{{0, 1, 0}, {0, 1, 7}}.Encode(), 47},
        {Code::Compare, MediaPairRequestBlock{{0, 1, 0}, {0, 1, 1}}.Encode(), 49},
        {Code::Retension, Hex("05"), 50},
        {Code::SetCompression, Hex("02 00000000"), 54},
        {Code::Load, Hex("01 FF 03000000"), 51},
        {Code::Unload, Hex("01 02 FFFFFFFF"), 52},
        {Code::Eject, Hex("05"), 52},
        {Code::Import, Hex("01 FF 0B000000"), 55},
        {Code::ImportCleaningTape, Hex("01 FF 12000000"), 55},
        {Code::Export, Hex("01 FF 04000000"), 56},
        {Code::MountSlots, Hex("01 FF 09000000 09000000"), 57},
        {Code::DismountSlots, Hex("01 FF 04000000 04000000"), 58},
        {Code::CleanDrive, Hex("01 FF 10000000"), 53},
        {Code::ReadConfiguration, {}, 59},
    };
    // Takes a snapshot as encoded bytes, which compare with a plain ==. It covers the device
    // records and the slots of device 1, not the media database.
    const auto hardware = [] {
        const tapeserver::Hardware hardware("FS1");
        std::vector<base::Bytes> records;
        for (const TapeDeviceRecord& device : hardware.Devices())
            records.push_back(device.Encode());
        for (const SlotInventory& batch : hardware.Inventory(1))
            records.push_back(batch.Encode());
        return records;
    };
    for (const auto& [code, block, right] : cases) {
        const auto before = hardware();
        EXPECT_EQ(Do(code, block), Status::AccessDenied) << int(code);
        EXPECT_TRUE(hardware() == before) << "refused, and yet done: " << int(code);
        fs1.GrantRights("PAT", {right});
        // Anything but AccessDenied will do, since earlier cases have really moved and erased
        // media and the operation may now fail for a reason of its own.
        EXPECT_NE(Do(code, block), Status::AccessDenied) << int(code);
        // Takes the right away again, so that the next case starts with none and cannot pass on a
        // right left over from this one.
        fs1.DenyRights("PAT", {right});
    }
    EXPECT_EQ(Do(Code::ListDevices), Status::Success);
    EXPECT_EQ(Do(Code::ListSlots, Hex("01 00000000 07000000 14000000")), Status::Success);
}

TEST_F(TapeLink, FormatAndEraseKeepTheDatabaseInStep)
{
    // Reads the file anew on each call and takes the last record, which is the new one because a
    // first format appends.
    const auto record = [] { return records::Load<records::TapeRecord>(Database()).back(); };
    EXPECT_EQ(Do(Code::Format, NewMediumRequestBlock{4, {"NEW", "1001", "DAILY", 0, 3}}.Encode()), Status::SerialInUse);
    EXPECT_EQ(Do(Code::Format, NewMediumRequestBlock{4, {"NEW", "1007", "DAILY", 1741996800, 0x13}}.Encode()),
              Status::Success);
    EXPECT_EQ(record().mediaId, At({4})->id);
    // The unqualified status is std::filesystem::status, found through its path argument. The
    // permissions must match exactly: read and write for the owner, nothing for others.
    EXPECT_EQ(status(nw::NetworkFile().parent_path() / "tape_changes.db").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "a database of the site, as network.db";
    // 1741996800 seconds are 20162 whole days after the start of 1970, which is midnight UTC on 15
    // March 2025.
    EXPECT_EQ(record().expires.ToQDate(), QDate(2025, 3, 15));
    // Pool ids count from 1 and the vector from 0. The format used up the proposed 1007, so the
    // pool now offers 1008.
    EXPECT_EQ(records::Load<records::PoolRecord>(Database()).at(record().poolId - 1).nextSerial, "1008");

    const std::uint32_t id = record().id;
    EXPECT_EQ(Do(Code::Erase, Hex("04 00000000")), Status::Success);
    EXPECT_TRUE(At({4})->IsBlank() && record().IsErased());
    EXPECT_EQ(Do(Code::Format, NewMediumRequestBlock{4, {"AGAIN", At({4})->serial, "WEEKLY", 0, 2}}.Encode()),
              Status::Success);
    // The erased record is taken up again instead of a second one being added: same id, new name,
    // no longer erased.
    EXPECT_EQ(std::tuple(record().id, record().name, record().IsErased()), std::tuple(id, "AGAIN", false));
}

// A format or an erase writes the medium's record and then the medium. Killed while another holds one of the two
// files, it has written the record and not the medium, or neither.
TEST_F(TapeLink, AFormatOrEraseKilledBetweenItsTwoFilesLeavesTheMediumAndItsRecordAgreeing)
{
    // One interrupted change. An empty name before means a blank medium, an empty name after means
    // an erase, and recordWritten says on which side of the record's write the kill falls.
    struct Case {
        tapeserver::Place place;
        std::string before;
        std::string after; ///< empty for an erase
        bool recordWritten;
    };
    const auto liveRecords = [](const std::string& name) {
        std::vector<records::TapeRecord> found;
        for (const records::TapeRecord& record : records::Load<records::TapeRecord>(Database())) {
            if (record.name == name && !record.IsErased())
                found.push_back(record);
        }
        return found;
    };
    for (const Case& test : {Case{{1, 7}, "", "SEVEN", true}, Case{{1, 6}, "", "SIX", false},
                             Case{{1, 2}, "WEDNESDAY", "", true}, Case{{1, 4}, "WEEK3", "", false}}) {
        SCOPED_TRACE((test.after.empty() ? "erase" : "format") +
                     std::string(test.recordWritten ? " killed after the record" : " killed before the record"));
        ASSERT_EQ(At(test.place)->name, test.before);
        // A change whose record was written is to be finished, any other forgotten. For slot 7
        // that means SEVEN afterwards; for slot 6, killed too early, a medium that is still blank
        // and no live record named SIX.
        const std::string expected = test.recordWritten ? test.after : test.before;
        const std::string replaced = test.recordWritten ? test.before : test.after;
        {
            // A reader of network.db keeps the medium's commit waiting; a writer of the media database, the record's.
            sql::Database holder(test.recordWritten ? nw::NetworkFile() : Database() / records::TapeRecord::kFileName,
                                 sql::OpenMode::Existing);
            // A plain BEGIN takes no lock until something is read, hence the SELECT, whose shared
            // lock then lasts as long as the transaction. BEGIN IMMEDIATE takes the write lock at
            // once, and readers can still look at the records meanwhile.
            holder.ExecuteScript(test.recordWritten ? "BEGIN; SELECT count(*) FROM tape_slots" : "BEGIN IMMEDIATE");
            const pid_t server = ::fork();
            // The child serves the request itself, without link or event loop, and blocks on the
            // lock its parent holds. It leaves through _exit, so that it neither runs the rest of
            // the test nor the parent's cleanup.
            if (server == 0) {
                const std::uint32_t slot = test.place.slot;
                if (test.after.empty()) {
                    const SlotListRequestBlock<SlotModeEntry> erase{1, kNoDevice, {{slot}}};
                    tapeserver::Serve("FS1", *nw::GetConnectionID("FS1"), Code::EraseSlots, erase.Encode());
                } else {
                    const SlotListRequestBlock<TapeMediaEntry> format{
                        1, kNoDevice, {{slot, {test.after, "700" + std::to_string(slot), "DAILY", 0, 3}}}};
                    tapeserver::Serve("FS1", *nw::GetConnectionID("FS1"), Code::FormatSlots, format.Encode());
                }
                ::_exit(0);
            }
            const auto recordChanged = [&] {
                return test.after.empty() ? liveRecords(test.before).empty() : !liveRecords(test.after).empty();
            };
            // Where the record is to be written, polls for up to ten seconds or more and stops as
            // soon as it shows. Otherwise nothing will show, and 300 rounds of a millisecond just
            // give the child time to reach the lock.
            for (int wait = 0; wait < (test.recordWritten ? 10'000 : 300) && !recordChanged(); ++wait)
                ::usleep(1000);
            ::kill(server, SIGKILL);
            int status = 0;
            ::waitpid(server, &status, 0);
            // A child that had exited by itself would have got past the lock, and the checks below
            // would then say nothing about an interrupted change.
            ASSERT_TRUE(WIFSIGNALED(status)) << "the request ended before it could be killed";
            ASSERT_EQ(recordChanged(), test.recordWritten);
        }
        // The next request finishes the change, or forgets it.
        EXPECT_EQ(Do(Code::ListAdapters), Status::Success);
        // The holder went out of scope with the block above, so its lock no longer stands in the
        // way of the request that settles the change.
        const tapeserver::Medium medium = *At(test.place);
        EXPECT_EQ(medium.name, expected);
        if (!expected.empty()) {
            const auto records = liveRecords(expected);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(records[0].mediaId, medium.id);
        }
        // An empty name stands for a blank medium, which has no live record to look for.
        if (!replaced.empty()) {
            EXPECT_TRUE(liveRecords(replaced).empty());
        }
    }
}

// A batch may list a slot twice: its second format starts from the first one's label, which no file keeps.
TEST_F(TapeLink, ABatchKilledAfterFormattingASlotTwiceLeavesTheSlotWithItsLastLabel)
{
    constexpr tapeserver::Place kSeven{1, 7};
    const auto live = [](const std::string& name) {
        return std::ranges::count_if(records::Load<records::TapeRecord>(Database()),
                                     [&](const auto& record) { return record.name == name && !record.IsErased(); });
    };
    ASSERT_TRUE(At(kSeven)->IsBlank());
    {
        sql::Database holder(nw::NetworkFile(), sql::OpenMode::Existing);
        holder.ExecuteScript("BEGIN; SELECT count(*) FROM tape_slots");
        const pid_t server = ::fork();
        if (server == 0) {
            const SlotListRequestBlock<TapeMediaEntry> format{
                1, kNoDevice, {{7, {"SEVEN", "7007", "DAILY", 0, 3}}, {7, {"AGAIN", "7008", "DAILY", 0, 3}}}};
            tapeserver::Serve("FS1", *nw::GetConnectionID("FS1"), Code::FormatSlots, format.Encode());
            ::_exit(0);
        }
        // Waits for the second label's record. Killing as soon as SEVEN appeared would interrupt
        // the batch between its two entries, which is a different case.
        for (int wait = 0; wait < 10'000 && live("AGAIN") == 0; ++wait)
            ::usleep(1000);
        ::kill(server, SIGKILL);
        int status = 0;
        ::waitpid(server, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the request ended before it could be killed";
        ASSERT_EQ(live("AGAIN"), 1);
    }
    EXPECT_EQ(Do(Code::ListAdapters), Status::Success);
    EXPECT_EQ(At(kSeven)->name, "AGAIN");
    // Both formats concern the same medium, so the first label must not survive as a live record
    // beside the second.
    EXPECT_EQ(live("SEVEN"), 0);
    // And the next request forgets the change, rather than making it again.
    EXPECT_EQ(Do(Code::ListAdapters), Status::Success);
    EXPECT_EQ(At(kSeven)->name, "AGAIN");
}

// A format with the pool's next serial writes the medium's record and moves the pool's next serial on, in two files.
TEST_F(TapeLink, AFormatKilledBetweenTheRecordAndThePoolLeavesThePoolProposingAFreeSerial)
{
    // Index 1 is the DAILY pool, the one that the formats below name.
    const auto nextSerial = [] { return records::Load<records::PoolRecord>(Database()).at(1).nextSerial; };
    const auto held = [](const std::string& serial) {
        return std::ranges::any_of(records::Load<records::TapeRecord>(Database()), [&](const auto& record) {
            return record.serialNumber == serial && !record.IsErased();
        });
    };
    const std::string proposed = nextSerial();
    ASSERT_FALSE(held(proposed));
    for (const auto file : {records::PoolRecord::kFileName, records::TapeRecord::kFileName}) {
        SCOPED_TRACE(std::string(file) + " held");
        // Each round formats a slot of its own, so the second starts from a blank medium whatever
        // became of the first.
        const std::uint32_t slot = file == records::PoolRecord::kFileName ? 6 : 7;
        {
            sql::Database holder(Database() / file, sql::OpenMode::Existing);
            holder.ExecuteScript("BEGIN IMMEDIATE");
            const pid_t server = ::fork();
            if (server == 0) {
                const SlotListRequestBlock<TapeMediaEntry> format{
                    1, kNoDevice, {{slot, {"NEW", nextSerial(), "DAILY", 0, 0x13}}}};
                tapeserver::Serve("FS1", *nw::GetConnectionID("FS1"), Code::FormatSlots, format.Encode());
                ::_exit(0);
            }
            ::usleep(300'000);
            ::kill(server, SIGKILL);
            int status = 0;
            ::waitpid(server, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the request ended before it could be killed";
        }
        EXPECT_EQ(Do(Code::ListAdapters), Status::Success);
        // Either outcome of the interrupted format is accepted, as long as the serial proposed
        // next is not on a live record.
        EXPECT_FALSE(held(nextSerial())) << nextSerial() << " is proposed again";
    }
}

// network.db may fail while the request finishes what an earlier one left, and take the request's transaction with it,
// as SQLite may on a full disk or an I/O error. The request then fails as a whole, rather than doing its work in
// autocommit, and the change stays noted for the next one.
TEST_F(TapeLink, ARequestWhoseTransactionFailsWhileFinishingAnEarlierChangeDoesNothing)
{
    const tapeserver::Hardware hardware("FS1");
    // Sets up by hand what a killed request leaves behind: a noted change that would name the
    // blank medium in slot 7 SEVEN, marked as made, so that the next request has something to
    // finish.
    const std::int64_t change = tapeserver::NoteChange(hardware, {1, 7}, *At({1, 7}), {.name = "SEVEN"});
    tapeserver::NoteMade(change);
    // Calls the server in this process, since a temporary trigger exists just for the connection
    // that created it.
    const auto dismount = [] {
        return tapeserver::Serve("FS1", *nw::GetConnectionID("FS1"), Code::DismountSlots,
                                 Hex("01 FF 04000000 04000000"))
            ->replies.at(0)
            .status;
    };
    // The trigger fires when the request clears the note of the finished change. RAISE(ROLLBACK)
    // ends the whole transaction, not just the one statement, so whatever the request wrote
    // afterwards would be committed on its own.
    nw::NetworkDatabase().ExecuteScript("CREATE TEMP TRIGGER gone BEFORE DELETE ON tape_changes_made "
                                        "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END");
    EXPECT_EQ(dismount(), Status::DatabaseError);
    EXPECT_FALSE(At({1, 4})->dismounted);
    nw::NetworkDatabase().ExecuteScript("DROP TRIGGER gone");
    // The rollback has brought the note back, so the second dismount, with the trigger gone, can
    // finish the old change and then do its own work.
    EXPECT_TRUE(nw::NetworkDatabase().Exists("SELECT 1 FROM tape_changes_made WHERE number = ?", change));
    EXPECT_EQ(dismount(), Status::Success);
    EXPECT_TRUE(At({1, 4})->dismounted);
    EXPECT_FALSE(nw::NetworkDatabase().Exists("SELECT 1 FROM tape_changes_made WHERE number = ?", change));
}

TEST_F(TapeLink, AFormatThatKeepsTheSerialRewritesTheOneRecordThatHoldsIt)
{
    constexpr tapeserver::Place kWeek3{1, 4};
    const std::string serial = At(kWeek3)->serial;
    const auto holders = [&] {
        std::vector<records::TapeRecord> live;
        for (const records::TapeRecord& record : records::Load<records::TapeRecord>(Database())) {
            if (record.serialNumber == serial && !record.IsErased())
                live.push_back(record);
        }
        return live;
    };
    // An old copy that was written back over a newer format no longer names the medium.
    records::Table<records::TapeRecord> tapes(Database() / records::TapeRecord::kFileName, btrieve::OpenMode::Update);
    // The record keeps its serial but gets another name and medium id, so it can be found by the
    // serial and no longer by the medium.
    records::TapeRecord stale = tapes.FindById(holders().at(0).id).value();
    stale.name = "OLD";
    stale.mediaId = 1;
    ASSERT_TRUE(tapes.Update(stale));

    const SlotListRequestBlock<TapeMediaEntry> format{
        1, kNoDevice, {{kWeek3.slot, {"AGAIN", serial, "", 0, kFormatMedium}}}};
    EXPECT_EQ(Do(Code::FormatSlots, format.Encode()), Status::Success);
    ASSERT_EQ(holders().size(), 1u);
    // Same record id as before, now with the new name and the medium's present id. A second live
    // record with this serial would have failed the count above.
    EXPECT_EQ(std::tuple(holders()[0].id, holders()[0].name, holders()[0].mediaId),
              std::tuple(stale.id, "AGAIN", At(kWeek3)->id));
}

TEST_F(TapeLink, AnErasedMediumKeepsItsSerialOnlyWhileNoOtherMediumHasTakenIt)
{
    constexpr tapeserver::Place kWednesday{1, 2};
    constexpr tapeserver::Place kBlank{1, 6};
    const std::string serial = At(kWednesday)->serial;
    const auto format = [&](tapeserver::Place place, const char* name) {
        const SlotListRequestBlock<TapeMediaEntry> block{
            1, kNoDevice, {{place.slot, {name, serial, "", 0, kFormatMedium}}}};
        return Do(Code::FormatSlots, block.Encode());
    };
    // Its record is erased, so that the serial, which the medium keeps, is free for another.
    EXPECT_EQ(Do(Code::EraseSlots, SlotListRequestBlock<SlotModeEntry>{1, kNoDevice, {{kWednesday.slot}}}.Encode()),
              Status::Success);
    // The serial is free as far as the records go, so the blank medium may take it, although the
    // erased one still carries it.
    EXPECT_EQ(format(kBlank, "OTHER"), Status::Success);
    const std::vector<records::TapeRecord> before = records::Load<records::TapeRecord>(Database());

    // The medium asks for the very serial it carries, but the live record now belongs to another.
    // Accepting it would overwrite that record.
    EXPECT_EQ(format(kWednesday, "AGAIN"), Status::SerialInUse);
    EXPECT_TRUE(records::Load<records::TapeRecord>(Database()) == before) << "the other medium's record stands";
    EXPECT_TRUE(At(kWednesday)->IsBlank());
}

TEST_F(TapeLink, AMediumThatTheDatabaseDoesNotKnowKeepsItsSerialFromEveryOther)
{
    // Slot 12 gets a medium without a record, as after the database was put back from before its format.
    constexpr tapeserver::Place kStray{1, 11};
    // Puts the medium straight into the slot without a request, so no record is written for it. A
    // second call replaces the first medium, and its serial is no longer in the changer.
    const auto stray = [](const char* serial) {
        tapeserver::Setup("FS1").Put(kStray, {.name = "STRAY", .serial = serial, .id = 0x5150, .sequence = 1});
    };
    const auto format = [&](std::uint32_t slot, const char* name, const char* serial, std::uint32_t flags) {
        const SlotListRequestBlock<TapeMediaEntry> block{1, kNoDevice, {{slot, {name, serial, "DAILY", 0, flags}}}};
        return Do(Code::FormatSlots, block.Encode());
    };
    const auto nextSerial = [&] { return records::Load<records::PoolRecord>(Database()).at(1).nextSerial; };

    // The pool's next serial, proposed or typed, goes to no other medium, and the pool passes it by.
    stray("1007");
    ASSERT_EQ(nextSerial(), "1007");
    EXPECT_EQ(format(6, "NEW", "1007", 0x13), Status::SerialInUse);
    EXPECT_EQ(format(6, "NEW", "1007", 0x03), Status::SerialInUse);
    EXPECT_EQ(format(6, "NEW", "1010", 0x03), Status::Success);
    // Taking 1010 makes the pool look at its proposal again: 1007 is on the stray medium, so it
    // moves to 1008, although no record holds 1007.
    EXPECT_EQ(nextSerial(), "1008");

    // Nor does a format or a copy that keeps FRIDAY's serial give it FRIDAY's record.
    stray("1005");
    const std::vector<records::TapeRecord> before = records::Load<records::TapeRecord>(Database());
    EXPECT_EQ(format(kStray.slot, "AGAIN", "1005", kFormatMedium), Status::SerialInUse);
    // Copies from device 5 onto the stray medium, which carries the same serial as FRIDAY. Going
    // by the serial alone would lead to FRIDAY's record.
    EXPECT_EQ(Do(Code::Copy, MediaPairRequestBlock{{0, 5}, {0, 1, kStray.slot}}.Encode()), Status::SerialInUse);
    EXPECT_TRUE(records::Load<records::TapeRecord>(Database()) == before) << "FRIDAY's record stands";
    EXPECT_EQ(At(kStray)->name, "STRAY");
}

TEST_F(TapeLink, APoolNeverProposesASerialThatIsInUse)
{
    const auto nextAfter = [&](std::uint32_t slot, const char* serial, std::uint32_t flags) {
        const SlotListRequestBlock<TapeMediaEntry> block{1, kNoDevice, {{slot, {"NEW", serial, "DAILY", 0, flags}}}};
        EXPECT_EQ(Do(Code::FormatSlots, block.Encode()), Status::Success);
        return records::Load<records::PoolRecord>(Database()).at(1).nextSerial;
    };
    // 1008 is taken out of turn while 1007 is still free, so the proposal stays at 1007. Once 1007
    // is used as well, the pool steps over 1008 and offers 1009.
    EXPECT_EQ(nextAfter(6, "1008", 0x13), "1007");
    EXPECT_EQ(nextAfter(7, "1007", 0x03), "1009");
}

TEST_F(TapeLink, AnExportedMediumComesBackAndGroupsFollowTheFile)
{
    // The medium of slot 0 sits in drive 2 at this point, yet asking for its slot still finds it.
    // Exporting the slot therefore empties the drive too.
    const auto loaded = At({1, 0});
    EXPECT_EQ(Do(Code::Export, Hex("01 FF 00000000")), Status::Success);
    EXPECT_FALSE(At({2}));
    EXPECT_EQ(Do(Code::Import, Hex("01 FF 0B000000")), Status::Success);
    // 0B000000 is slot 11. The whole medium is compared, not just its name, so nothing about it
    // may change on the way out and back.
    EXPECT_EQ(At({1, 11}), loaded);

    site::Server("FS1").AddFile("SYS:TARNWELL\\NLM\\DECKHUB.CFG",
                                "[NLM]\nNLM1=standard group-ONE board-SCSI1 scsiid-4\nNLM2=");
    EXPECT_EQ(Do(Code::ReadConfiguration), Status::Success);
    // The one group line that is filled in matches device 6. The others must come out with an
    // empty group, whatever they had before.
    for (const TapeDeviceRecord& device : tapeserver::Hardware("FS1").Devices())
        EXPECT_EQ(device.group, device.number == 6 ? "ONE" : "");
}

// The server also reads the file when a request finds it changed since it last read it: one that it cannot read as
// groups changes nothing then, and fails only the request that asks for it.
TEST_F(TapeLink, AFileThatCannotBeReadAsGroupsKeepsTheGroupsAndFailsNoOtherRequest)
{
    const auto groups = [] {
        std::vector<std::string> names;
        for (const TapeDeviceRecord& device : tapeserver::Hardware("FS1").Devices())
            names.push_back(device.group);
        return names;
    };
    const std::vector<std::string> before = groups();
    site::Server("FS1").AddFile("SYS:TARNWELL\\NLM\\DECKHUB.CFG", "[NLM]\nNLM1=no group of a kind");
    // The first request after the file changed, so it is the one that meets the unreadable line;
    // it must still succeed and leave the groups alone.
    EXPECT_EQ(Do(Code::ListAdapters), Status::Success);
    EXPECT_EQ(groups(), before);
    EXPECT_EQ(Do(Code::ReadConfiguration), Status::ConfigurationError);
    EXPECT_EQ(groups(), before);
}

} // namespace
