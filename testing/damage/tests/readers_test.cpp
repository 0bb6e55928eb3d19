// Everything that the suite reads, damaged and given to its real reader. See "Tests" in docs/architecture.md.

#include "common/records/config_record.h"
#include "common/records/database.h"
#include "common/records/directory_record.h"
#include "common/records/drive_error_record.h"
#include "common/records/job_record.h"
#include "common/records/location_record.h"
#include "common/records/node_record.h"
#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "common/records/pool_record.h"
#include "common/records/session_record.h"
#include "common/records/session_selection.h"
#include "common/records/tape_drive_record.h"
#include "common/records/tape_record.h"
#include "common/tape_protocol/request_blocks.h"
#include "help/halcue/master_screen.h"
#include "help/navigate/main_form.h"
#include "platform/base/locations.h"
#include "platform/dos/files.h"
#include "platform/netware/network_database.h"
#include "standins/programs/helpview/viewer.h"
#include "standins/site/builder.h"
#include "standins/tapeserver/server.h"
#include "standins/twdb/server_settings.h"
#include "standins/twdlgs5/writer/job_log.h"
#include "standins/twnet/scripts.h"
#include "testing/damage/tests/damage.h"
#include "testing/operator/operator_test.h"
#include "testing/tape_server/tape_server_probe.h"
#include "twsnapin/network/product/home_directory.h"
#include "twstatus/app/jobs/job_files.h"
#include "twstatus/app/jobs/session/message_lines.h"
#include "twstatus/schedule/server_tables.h"
#include "unitdesk/devices/dialogs/config_file.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/link/results.h"
#include "unitdesk/shell/main_frame.h"
#include "unitdesk/shell/server_session.h"
#include "unitdesk/shell/support/intl.h"
#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/ud_app.h"
#include "unitdesk/shell/views/browser.h"
#include "unitdesk/shell/views/detail_view.h"
#include "unitdesk/shell/views/device_list.h"
#include "unitdesk/shell/views/status_view.h"

#include <QLocalSocket>

#include <fstream>
#include <numeric>

namespace twtest {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using tape::TapeRequestCode;
using unitdesk::ReplyMessage;

/// A row prepares its samples and its reader, and then calls this once.
using Run = std::function<void(const DamageCase&)>;

void Put(const base::HostPath& path, std::string_view content)
{
    // Writing over a file would make the file system wait for the disk.
    fs::remove(path);
    // The temporary stream closes at the end of this statement, so a reader that opens the path
    // next finds the whole content. Binary mode keeps zeros and line ends as the damage left them.
    std::ofstream(path, std::ios::binary) << content;
}

// The host path behind the workstation's drive C. What StatusFiles puts at OnDriveC("13.STS") is
// what it then opens as C:\13.STS.
base::HostPath OnDriveC(std::string_view name)
{
    // The site directory is asked for at each call and not kept, because the test body moves the
    // site before a row runs.
    return base::SiteDirectory() / "workstation" / "C" / name;
}

void Settle()
{
    Operator::Current().Settle();
}

// ---- The tape server

/// The connection to FS1, on which its tape server knows who asks.
nw::Connection Sender()
{
    // Where the lookup gives no connection, 0 is passed on as the sender and the request is still
    // served.
    return nw::GetConnectionID("FS1").ValueOr(0);
}

// Keeps the resource library loaded for as long as the object lives. A failed load is reported as
// a test failure, but the row goes on.
struct Udres {
    Udres() { EXPECT_TRUE(unitdesk::LoadResLibrary()); }
    ~Udres() { unitdesk::FreeResLibrary(); }
};

/// A document of the demo's tape server with its three views, and the replies that filled it.
class ServerViews {
public:
    // One reply together with the message number under which the program asked for it. A request
    // that is answered with several replies gives several samples.
    struct Sample {
        ReplyMessage message;
        tape::Reply reply;
    };

    // The order matters. The probe must stand before the first Refill, so that it records the
    // requests with which the views fill themselves. These are then put to the tape server once
    // more, directly, to get their replies as samples. The probe ends with the constructor, so
    // later refills add nothing to the samples.
    ServerViews()
    {
        TapeServerProbe probe;
        probe.InstallDemoServer();
        auto* layout = new QHBoxLayout(&window_);
        for (QWidget* view : std::initializer_list<QWidget*>{&browser_, &details_, &status_})
            layout->addWidget(view);
        // The document gets its window before the session is made, and Deliver sends its replies
        // to this same window.
        document.SetWindow(&window_);
        session_.emplace(document);
        Refill();
        for (const tapelink::SentRequest& request : probe.requests) {
            // A request that gets no answer is replaced by an empty answer and leaves no sample.
            const auto answer =
                tapeserver::Serve("FS1", Sender(), static_cast<TapeRequestCode>(request.code), request.block);
            for (const tape::Reply& reply : answer.value_or(tapeserver::Answer{}).replies)
                samples.push_back({static_cast<ReplyMessage>(request.replyMessage), reply});
        }
    }

    static tape::TapeReplyBuffer Damaged(const tape::Reply& reply, Damage& damage)
    {
        // The zeros behind the record are left out, so that the damage falls where it is read.
        tape::TapeReplyBuffer buffer = reply.Encode();
        // Counts the bytes up to the last one that is not zero: if that is at index 99, 100 bytes
        // are damaged. In a buffer of zeros the search gives npos, and adding 1 wraps to 0, so the
        // damage starts from nothing.
        const std::size_t used = base::AsText(buffer).find_last_not_of('\0') + 1;
        base::Bytes bytes = damage(base::ByteView(buffer).first(used));
        // Damage may change the length. Shorter bytes are filled up with zeros and longer ones are
        // cut, so the copy below fits the fixed buffer exactly.
        bytes.resize(buffer.size());
        std::ranges::copy(bytes, buffer.begin());
        return buffer;
    }

    /// Damage piles up in the document, and now and then the operator looks at it.
    bool Deliver(ReplyMessage message, const tape::Reply& reply, Damage& damage)
    {
        constexpr int kCasesPerRefill = 500;
        constexpr int kCasesPerLook = 50;
        // Refilling comes before the delivery, so that this case's damage meets good nodes again
        // and not what hundreds of earlier cases have left.
        if (damage.OneIn(kCasesPerRefill))
            Refill();
        const auto buffer = std::make_shared<tape::TapeReplyBuffer>(Damaged(reply, damage));
        ui::Send(&window_,
                 tapelink::TapeReplyMessage{.number = static_cast<int>(message), .more = true, .buffer = buffer});
        if (damage.OneIn(kCasesPerLook))
            Look(damage);
        // Counts as read when the browser still shows rows and the damaged buffer itself decodes
        // to success. Damage that hits the status thus counts as a refusal.
        return browser_.HasRows() && tape::Reply::Decode(*buffer).status == tape::Status::Success;
    }

private:
    // Brings the document back to the good hardware. Settling comes before the loop, because the
    // rows are there only when the replies have been handled. The loop asks for the row anew at
    // each step, so children that an expansion inserts are expanded in their turn, until no item
    // is left.
    void Refill()
    {
        session_->SwitchTo("FS1");
        Settle();
        for (int row = 0; auto* item = browser_.List().GetItemAtRow(row); ++row)
            browser_.List().ExpandItem(row, item);
    }

    void Look(Damage& damage)
    {
        using namespace unitdesk;
        // Lets pending work finish first, so that the nodes fetched next are those the document
        // holds now.
        Settle();
        const auto nodes = document.Nodes(damage.OneOf(std::array{kAdapterKind, kChangerKind, kDriveKind, kMediaKind}));
        // Damage may have left no node of the chosen kind. The selection is then cleared, which
        // the views have to bear as well.
        document.SetSelection(nodes.empty() ? nullptr : damage.OneOf(nodes));
        // Rendering the window into a picture runs the paint code of all three views without
        // showing them. The picture itself is not looked at.
        window_.grab();
    }

    // Members are made in the order of declaration and destroyed in reverse, across the public and
    // private parts. The library stands first, so it is loaded before the document and the views
    // and freed after them.
    Udres udres_;

public:
    unitdesk::CTSDoc document;
    std::vector<Sample> samples;

private:
    // Must stay above the views. The layout makes the window their parent, and a parent deletes
    // the children it still has. As the views are destroyed first, they have left the window by
    // then.
    QWidget window_;
    unitdesk::CTSBrowser browser_{document};
    unitdesk::CTSView details_{document};
    unitdesk::CTSStatusView status_{document};
    // Optional because it can be made only in the constructor's body, once the document has its
    // window. As the last member it is also the first to go.
    std::optional<unitdesk::ServerSession> session_;
};

// Names both a source and a target, so that a reader of either part finds numbers there.
// TapeEvents sends it as an event and TapeResults as the payload of every kind of result.
const tape::OperationFinished kFinishedCopy{.source = {0, 1, 2}, .target = {0, 5}};

void TapeReplies(const Run& run)
{
    ServerViews server;
    run([&](Damage& damage) {
        // The references stay valid through Deliver, because a refill does not touch the samples.
        const auto& [message, reply] = damage.OneOf(server.samples);
        return server.Deliver(message, reply, damage);
    });
}

void TapeEvents(const Run& run)
{
    ServerViews server;
    // An event has the number of the reply that carries the same record.
    std::vector<tape::Event> events;
    for (const auto& sample : server.samples)
        events.push_back({static_cast<tape::TapeServerEvent>(sample.reply.kind), sample.reply.payload});
    // Added by hand, so that a finished operation is among the events whatever the samples hold.
    events.push_back({tape::TapeServerEvent::OperationFinished, kFinishedCopy.Encode()});
    run([&](Damage& damage) {
        // The event is encoded into the payload of a reply, and Deliver damages the encoded whole.
        // The damage can therefore fall on the reply's own fields, on the event's or on the record
        // inside.
        const tape::Reply reply{"FS1", tape::ReplyKind::Event, {}, damage.OneOf(events).Encode()};
        return server.Deliver(ReplyMessage::ServerEvent, reply, damage);
    });
}

void TapeResults(const Run& run)
{
    using enum tape::ReplyKind;
    // Used only for its document, which the description below is given along with the reply.
    const ServerViews server;
    const std::array kinds{OperationFinished, Format,     Erase,  Retension, Copy, SetCompression, Compare,
                           FormatSlots,       EraseSlots, Import, Export,    Load, Unload,         Eject,
                           MountSlots,        CleanDrive};
    run([&](Damage& damage) {
        // A status other than success, so that the description has an error to put into words and
        // not just a finished operation.
        const tape::Reply good{"FS1", damage.OneOf(kinds), tape::Status::DeviceBusy, kFinishedCopy.Encode()};
        const tape::Reply reply = tape::Reply::Decode(ServerViews::Damaged(good, damage));
        // The undamaged reply comes from FS1. If the text no longer names that server, the case
        // counts as not read.
        return DescribeRequestResult(unitdesk::Text::ResultCopy, reply, server.document).contains("FS1");
    });
}

/// The adapters, devices and slots that the site keeps for the tape server, one record damaged, and then a request
/// that reads it. Each case starts again from the good hardware.
void TapeHardware(const Run& run)
{
    using enum TapeRequestCode;
    using namespace tape;
    struct Table {
        const char* name;
        const char* columns;
    };
    // The order counts: the slots must stay at index 2, where a case looks for them by address.
    // The columns must be listed in the order the table itself has, because the good rows are
    // copied back with SELECT *.
    constexpr Table kTables[] = {{"tape_adapters", "server, number, record"},
                                 {"tape_devices", "server, number, record"},
                                 {"tape_slots", "server, changer, slot, drive, record"}};
    // These blocks are good, since here the damage is in the tables. MountSlots and DismountSlots
    // stand with empty blocks, which each case fills from the changer's record.
    const std::pair<TapeRequestCode, base::Bytes> requests[] = {
        {ListAdapters, {}},
        {ListDevices, {}},
        {ListSlots, SlotBatchRequestBlock{.changer = 1, .lastSlot = 7, .slotCount = 20}.Encode()},
        {ListSlots, SlotBatchRequestBlock{.changer = 7, .lastSlot = 7}.Encode()},
        {MountSlots, {}},
        {DismountSlots, {}},
        {Load, SlotRequestBlock{.changer = 1, .slot = 3}.Encode()},
        {Unload, SlotRequestBlock{.changer = 1, .drive = 2}.Encode()},
        {Export, SlotRequestBlock{.changer = 1, .slot = 0}.Encode()},
        {Import, SlotRequestBlock{.changer = 1, .slot = 11}.Encode()},
        {CleanDrive, SlotRequestBlock{.changer = 1, .slot = 16}.Encode()},
        {FormatSlots, SlotListRequestBlock<TapeMediaEntry>{1, kNoDevice, {{7, {"NEW", "", "", 0, 2}}}}.Encode()},
        {EraseSlots, SlotListRequestBlock<SlotModeEntry>{1, kNoDevice, {{0, MediumMode::Header}}}.Encode()},
        {Copy, MediaPairRequestBlock{{0, 1, 1}, {0, 1, 8}}.Encode()},
        {Eject, DriveRequestBlock{5}.Encode()},
        {SetCompression, DriveValueRequestBlock{2, kCompressionOff}.Encode()},
        {ReadConfiguration, {}},
    };

    TapeServerProbe::InstallDemoServer();
    sql::Database& site = nw::NetworkDatabase();
    // A snapshot of every hardware record. The fixed order by table and row id makes two snapshots
    // equal when nothing has changed.
    const auto stored = [&] {
        std::vector<base::Bytes> records;
        for (const Table& table : kTables) {
            for (auto& record : site.Column<base::Bytes>("SELECT record FROM "s + table.name + " ORDER BY rowid"))
                records.push_back(std::move(record));
        }
        return records;
    };
    // The good rows are kept in temporary tables, which belong to this database connection and are
    // gone when it closes.
    for (const Table& table : kTables)
        site.ExecuteScript(("CREATE TEMP TABLE good_"s + table.name + " AS SELECT * FROM " + table.name).c_str());

    run([&](Damage& damage) {
        // The table first, so that the few devices count as much as the many slots.
        const Table& victim = damage.OneOf(kTables);
        // Three deletes, three inserts and one or two updates go into one transaction. That costs
        // a single commit instead of up to eight, and the server is asked only after it.
        nw::Transact([&](sql::Database&) {
            for (const Table& table : kTables) {
                site.Execute("DELETE FROM "s + table.name);
                site.Execute("INSERT INTO "s + table.name + '(' + table.columns + ") SELECT * FROM good_" + table.name);
            }
            // Row ids are read after the refill, because rows that are inserted anew need not get
            // the ids they had. Each table must have at least one good row to choose from.
            const auto row = damage.OneOf(site.Column<std::int64_t>("SELECT rowid FROM "s + victim.name));
            const auto record = site.Value<base::Bytes>("SELECT record FROM "s + victim.name + " WHERE rowid = ?", row);
            site.Execute("UPDATE "s + victim.name + " SET record = ? WHERE rowid = ?", damage(record.value()), row);
            // A slot row also says apart from its record which drive has the slot's medium.
            if (&victim == &kTables[2] && damage.OneIn(8))
                site.Execute("UPDATE tape_slots SET drive = ? WHERE rowid = ?", damage.Below(0x100), row);
        });

        // A copy and not a reference, because the block may be replaced below and the list of
        // requests has to stay good for the next case.
        auto [code, block] = damage.OneOf(requests);
        if (code == MountSlots || code == DismountSlots) {
            // As the dialog offers them: all the slots that the changer's record claims.
            const auto changer = TapeDeviceRecord::Decode(
                site.Value<base::Bytes>("SELECT record FROM tape_devices WHERE number = 1").value_or(base::Bytes()));
            // A changer that is missing or cannot be decoded claims 0 slots. With 20 claimed slots
            // the range ends at 19; with 0 the unsigned subtraction wraps to the highest 32-bit
            // number, and the server is asked for that range.
            const std::uint32_t claimed = changer ? changer->slotCount : 0;
            block = SlotRangeRequestBlock{.changer = 1, .lastSlot = claimed - 1}.Encode();
        }
        const bool lists = code == ListAdapters || code == ListDevices || code == ListSlots;
        // The snapshot reads all three tables, so it is taken only for the requests that merely
        // list. The other requests may change the hardware.
        const std::vector<base::Bytes> before = lists ? stored() : std::vector<base::Bytes>();
        const auto answer = tapeserver::Serve("FS1", Sender(), code, block);
        if (lists) {
            EXPECT_EQ(stored(), before) << "a list has changed the hardware";
        }
        // Where there are several replies, the last one decides. An answer is expected to hold at
        // least one.
        return answer && answer->replies.back().status == Status::Success;
    });
}

// ---- Files of the server

bool ReadStatusNodes(const twdlgs5::FileHandle& status, const twdlgs5::StatusIndexTree& nodes)
{
    // Turns false at the first entry that cannot be read, but the walk goes on, so that one
    // damaged entry does not keep the later ones from their readers.
    bool whole = true;
    const auto readSession = [&](const twdlgs5::StatusIndexNode& node) {
        const auto session = JSFREADSESSION(status, node);
        whole &= session && !twstatus::FormatSessionRow(*session).isEmpty();
        // The &= evaluates its right side even when the result is already false. With && the
        // messages below a damaged session would not be read.
        whole &= ReadStatusNodes(status, node.messages);
    };
    for (const twdlgs5::StatusIndexNode& node : nodes) {
        if (node.isSession)
            readSession(node);
        else if (const auto message = JSFREADENTRY(status, node))
            twstatus::HelpContextOfLine(twstatus::CodedLine(*message));
        else
            whole = false;
        if (node.continuation)
            readSession(*node.continuation);
    }
    return whole;
}

void StatusFiles(const Run& run)
{
    using namespace twdlgs5;
    const std::string time = "03/15/24 22:00:05";
    const JobStatusRecord job{.jobId = 13, .realServer = "FS2", .startTime = time, .finishTime = time, .errors = 1};
    const JobSessionRecord session{.nodeName = "FS1", .number = 1, .startTime = time, .finishTime = time};
    run([&](Damage& damage) {
        // Damage to a file seldom gets past a checksum, so some is done to the records before they get theirs.
        enum Place { Records, StatusFile, IndexFile };
        const Place place = damage.OneOf(std::array{Records, StatusFile, IndexFile});
        const auto record = [&](const auto& good) {
            // The damaged bytes are decoded back into a record. Where that fails the good record
            // is used, so the log can be built in any case.
            return place == Records ? good.Decode(damage(good.Encode())).value_or(good) : good;
        };
        JobLog log(record(job));
        log.Add(Plain("Job started"));
        // The session is written twice: in the job's part, where it may be damaged, and in its own
        // log, where it stays good. The two can therefore disagree.
        log.Add({record(session), {record(Error(21, "Media error"))}}, SessionLog{session, {Warning(1012, "Changed")}});
        // Both files are written in every case, because the last case may have damaged the one
        // that is to be good now.
        Put(OnDriveC("13.STS"), place == StatusFile ? damage(log.StatusContent()) : log.StatusContent());
        Put(OnDriveC("13.NDX"), place == IndexFile ? damage(log.IndexContent()) : log.IndexContent());

        const FileHandle status = JSFOPEN("C:\\13.STS");
        const auto read = JSFREADJOB(status);
        const auto tree = JSFREADNDXTREE(JSFOPEN("C:\\13.NDX"));
        // Worked out before the return, so that the job row is formatted even when the index
        // cannot be read.
        const bool listed = read && !twstatus::FormatJobRow({"FS1", "C:\\13", *read}).isEmpty();
        return tree && ReadStatusNodes(status, *tree) && listed;
    });
}

void Scripts(const Run& run)
{
    const jobs::ConversionJobParams conversion{.scriptPath = "SYS:OLD", .convertJobs = true};
    const jobs::QueueJobRecord job{.type = jobs::JobType::Conversion, .conversion = conversion, .serverName = "FS1"};
    const base::Bytes good = jobs::JobScript{{.description = "Convert the old jobs"}, job}.Encode();
    run([&](Damage& damage) {
        // Most cases decode in memory, which is cheap. About one in 50 goes through a file on
        // drive C and through the functions that load and save it.
        constexpr int kCasesPerFile = 50;
        const base::Bytes bytes = damage(good);
        if (!damage.OneIn(kCasesPerFile))
            return jobs::JobScript::Decode(bytes).has_value();
        Put(OnDriveC("JOB.TWS"), base::AsText(bytes));
        const auto script = twnet::TWLOADQUEUEJOBFROMSCRIPT2("C:\\JOB.TWS");
        // A script that could be loaded is also saved over its own file. A result of 0 means that
        // it was written.
        return script && twnet::TWSAVEQUEUEJOBTOSCRIPT2("C:\\JOB.TWS", script->job) == 0;
    });
}

/// A header that announces two records, and records in which every 32-bit number is 1, the count of sub-records too.
std::string ServerTable(std::size_t recordSize)
{
    // For a record size of 100 the table has 48 + 2 * 100 = 248 bytes. The numbers are low byte
    // first, so the single 2 at offset 20 reads as the count 2.
    constexpr std::size_t kHeaderSize = 48;
    constexpr std::size_t kCountOffset = 20;
    std::string table(kHeaderSize, '\0');
    table[kCountOffset] = 2;
    // Grows by four bytes at a time, so the size is exact only for record sizes that are a
    // multiple of 4, as 208, 112 and 100 are. The suffix on the literal keeps its zeros, which a
    // plain C string would end at.
    while (table.size() < kHeaderSize + 2 * recordSize)
        table += "\1\0\0\0"s;
    return table;
}

void ServerTables(const Run& run)
{
    using namespace twstatus;
    struct Table {
        const char* name;
        std::string good;
        bool (*read)();
    };
    const std::string media = ServerTable(80 + 128);
    const std::string devices = ServerTable(100);
    // A 32-bit 1 is stored as the bytes 1, 0, 0, 0. Read as text that is "\1", and as two 16-bit
    // numbers it is 1 and 0, which are the keys the lookups here ask for.
    const Table tables[] = {
        {"MEDIA.CTP", media, [] { return FirstMediaTypeName("FS1").has_value(); }},
        {"MEDIA.CTP", media, [] { return ReadMediaSubRecords("FS1", "\1").has_value(); }},
        {"MEDIA.CTP", media,
         [] {
             return MediaNameForSubRecord("FS1", "\1", 0, {1, 0}).has_value();
         }},
        {"MEDIA.CTP", media,
         [] {
             return ReadMediaForDevice("FS1", {1, 0}).has_value();
         }},
        {"MEDIA.CTP", media,
         [] {
             return MediaNameForDevice("FS1", {1, 0}).has_value();
         }},
        {"BOARD.CTP", ServerTable(112), [] { return ReadBoards("FS1").has_value(); }},
        {"DEVICE.CTP", devices,
         [] {
             return ReadDevicesByPair("FS1", {1, 0}).has_value();
         }},
        {"DEVICE.CTP", devices,
         [] {
             return ReadDevice("FS1", {1, 0}).has_value();
         }},
    };
    const base::HostPath directory = site::AddServer("FS1").InstallProduct().LogIn().Locate("SYS:TARNWELL\\NLM");
    run([&](Damage& damage) {
        const Table& table = damage.OneOf(tables);
        Put(directory / table.name, damage(table.good));
        return table.read();
    });
}

template <class Record>
bool DecodeDamaged(Damage& damage)
{
    // Encoded once for each record type, from a record with its default values.
    static const base::Bytes good = Record().Encode();
    const auto record = Record::Decode(damage(good));
    // Dialogs write back what they have read.
    EXPECT_TRUE(!record || record->Encode().size() == good.size());
    return record.has_value();
}

void Records(const Run& run)
{
    using namespace records;
    // One function for each record type, all with the same signature, so that a case can pick one.
    // Every type is equally likely, whatever its size.
    const std::array kinds{DecodeDamaged<TapeRecord>,      DecodeDamaged<ConfigRecord>,
                           DecodeDamaged<DirectoryRecord>, DecodeDamaged<DriveErrorRecord>,
                           DecodeDamaged<JobRecord>,       DecodeDamaged<LocationRecord>,
                           DecodeDamaged<NodeRecord>,      DecodeDamaged<ObjectRecord>,
                           DecodeDamaged<PasswordRecord>,  DecodeDamaged<PoolRecord>,
                           DecodeDamaged<SessionRecord>,   DecodeDamaged<SessionSelection>,
                           DecodeDamaged<TapeDriveRecord>, DecodeDamaged<twdb::JobStatusViewSettings>};
    run([&](Damage& damage) { return damage.OneOf(kinds)(damage); });
}

void RecordFiles(const Run& run)
{
    using records::TapeRecord;
    const base::HostPath directory = OnDriveC("DATABASE");
    const base::HostPath file = directory / TapeRecord::kFileName;
    std::vector<TapeRecord> tapes;
    for (const char* name : {"MONDAY", "TUESDAY", "WEEK1", "WEEK2", "MONTH", "YEAR"})
        tapes.push_back({.name = name});
    fs::create_directory(directory);
    // The good file is made by the real writer. If that fails, the assertion leaves this function
    // and no case is run.
    ASSERT_TRUE(records::Store(directory, tapes));
    const std::string good = base::LoadFile(file).value();

    run([&](Damage& damage) {
        // The file is mostly zeros, so most damage goes to the end of a page, where its cells are.
        constexpr std::size_t kPage = 4096;
        constexpr std::size_t kCells = 512;
        std::string bytes = good;
        if (damage.OneIn(3)) {
            bytes = damage(bytes);
        } else {
            // Chooses a page and takes its last 512 bytes: offset 3584 for the first page, 7680
            // for the second. The number drawn is below the count of pages, so the range ends
            // within the file.
            const std::size_t at = (1 + damage.Below(bytes.size() / kPage)) * kPage - kCells;
            std::string cells = damage(bytes.substr(at, kCells));
            // Back to 512 bytes, so that the file keeps its length and the other pages stay where
            // they are.
            cells.resize(kCells);
            bytes.replace(at, kCells, cells);
        }
        // The whole directory goes, not just the file, so that nothing the last case left beside
        // it is taken for part of the new one.
        fs::remove_all(directory);
        fs::create_directory(directory);
        Put(file, bytes);

        records::Table<TapeRecord> table(file, btrieve::OpenMode::Update);
        // Only the number of tapes is compared. A tape with damaged fields still counts.
        const bool whole = table.All(TapeRecord::ByMedium).size() == tapes.size();
        table.FindAll(TapeRecord::ByMedium, tapes.front());
        if (const auto tape = table.FindById(2); tape && table.Update(*tape))
            table.Delete();
        // The insert stands first, so that it is tried even when tapes were missing. A damaged
        // file has to bear being written as well as read.
        return table.Insert({.name = "NEW"}) && whole;
    });
}

bool TapeServerReadsConfiguration()
{
    // ReadConfiguration must be answered, if only with an error: value() throws when there is no
    // answer, so silence does not pass for a refusal.
    const auto answer = tapeserver::Serve("FS1", Sender(), TapeRequestCode::ReadConfiguration, {});
    return answer.value().replies.back().status == tape::Status::Success;
}

/// What these files say decides where others are written.
void HomeFiles(const Run& run)
{
    const ServerViews views;
    const site::Server server("FS1");
    const std::array files{server.Locate("SYS:PUBLIC\\TARNWELL.HOM"), server.Locate("SYS:PUBLIC\\DECKHUB.HOM")};
    run([&](Damage& damage) {
        const std::string home(site::kProductHome);
        const base::HostPath& victim = damage.OneOf(files);
        // One file is damaged and the other made good again, so that only the victim can mislead
        // its reader.
        for (const base::HostPath& file : files)
            Put(file, file == victim ? damage(home) : home);
        if (victim == files.front()) {
            // Kept in a variable, so that the write below takes place even when no home was found.
            // Where that write lands is checked at the end of the test.
            const bool found = twnet::TWGetHomeDirectory("FS1").has_value();
            return !twstatus::WriteJobOptions("FS1", {}, {.deletePeriod = 1}) && found;
        }
        const bool found = TapeServerReadsConfiguration();
        return dos::WriteFile(views.document.GetTapeServerNlmDir() + "\\DECKHUB.BAK", "").Ok() && found;
    });
}

// ---- INI files

constexpr char kSettings[] = "; The operator's choices\r\n"
                             "[Recent Filter List]\r\nFilter1=Weekly\r\n"
                             "[Filter1]\r\nSelect Device Group=2\r\nDevice Group=MAIN\r\nMedia Name Criteria=1\r\n"
                             "Media Name Filter = \"WEEK\"\r\nDisplay Tapes=1\r\n"
                             "[intl]\r\niDate=1\r\nsShortDate=dd.mm.yy\r\niTime=0\r\nsDate=.\r\ns1159=am\r\n"
                             "[JobStatus]\r\nViewConfig=1\r\nDeletePeriod=30\r\n";

void IniTexts(const Run& run)
{
    run([&](Damage& damage) {
        base::IniText ini(damage(kSettings));
        // The good line has spaces round the equals sign and quotes round the value, and the
        // reader is expected to drop both.
        const bool read = ini.Find("Filter1", "Media Name Filter") == "WEEK";
        ini.RemoveSection("intl");
        ini.Set("JobStatus", "ViewConfig", "2");
        // This must hold whatever the damage was: a value that has just been set is found again,
        // even if its section was lost and had to be made anew.
        EXPECT_EQ(ini.Find("JobStatus", "ViewConfig"), "2");
        return read;
    });
}

void IniFiles(const Run& run)
{
    using namespace unitdesk;
    const ServerViews views;
    const site::Server server("FS1");
    const base::HostPath configuration = server.Locate("SYS:TARNWELL\\NLM\\DECKHUB.CFG");
    const std::string groups = base::LoadFile(configuration).value();
    const std::array files{OnDriveC("WINDOWS/DECKHUB.INI"), OnDriveC("WINDOWS/WIN.INI"),
                           server.Locate("SYS:TARNWELL\\TWCONFIG.INI")};
    run([&](Damage& damage) {
        Put(configuration, damage(groups));
        // Every file gets its own damage in the same case, since each has a reader of its own
        // below.
        for (const base::HostPath& file : files)
            Put(file, damage(kSettings));
        // Has to come before the formatting, which uses the settings read here. With the good
        // dd.mm.yy, 15 March 2024 becomes 15.03.24.
        ReadIntlSettings();
        FormatTime(13, 5, 0);
        // All five run, from left to right, because they fill an array; a chain of && would stop
        // at the first failure. The write stands last, so the tape server reads the configuration
        // before it is changed.
        const std::array read{FormatDate(2024, 3, 15) == "15.03.24", CRecentFilterList().Count() == 1,
                              twstatus::ReadJobOptions("FS1").deletePeriod == 30, TapeServerReadsConfiguration(),
                              WriteGroupEntries("FS1/SYS:TARNWELL\\NLM\\DECKHUB.CFG", {})};
        return std::ranges::count(read, false) == 0;
    });
}

// ---- The help companions

void NavFiles(const Run& run)
{
    const std::string good = base::LoadFile(base::ProgramDirectory() / "TWTEXT.NAV").value();
    run([&](Damage& damage) {
        constexpr int kCasesPerWindow = 50;
        const std::string content = damage(good);
        if (!damage.OneIn(kCasesPerWindow))
            return !navigate::ReadContents(help::TextFile(content)).empty();
        Put(OnDriveC("TWTEXT.NAV"), content);
        navigate::TForm1 form;
        const bool read = form.FormCreate(OnDriveC(""));
        auto* outline = Window(&form).Get<QTreeWidget>(navigate::TForm1::kOutline);
        outline->expandAll();
        // In an empty outline the index is -1, for which Qt gives no item, and the current item is
        // then cleared.
        outline->setCurrentItem(outline->topLevelItem(outline->topLevelItemCount() - 1));
        form.grab();
        return read;
    });
}

void CueFiles(const Run& run)
{
    using namespace halcue;
    const std::string good = base::LoadFile(base::ProgramDirectory() / "TWTEXT.CUE").value();
    // An undamaged copy, from which the cases take the card's id. The id looked for is thus one
    // that the good file has.
    const help::TextFile cards(good);
    run([&](Damage& damage) {
        constexpr int kCasesPerWindow = 50;
        const help::TextFile texts(damage(good));
        // The lines after the first card, divided by the lines per card, give the number of cards.
        // The draw stays below it.
        const auto card = static_cast<int>(damage.Below((cards.Count() - kFirstCard) / kCardLines));
        const QString id = cards.Line(kFirstCard + card * kCardLines);
        if (damage.OneIn(kCasesPerWindow)) {
            TMaster_Screen master(texts, OnDriveC(""));
            master.FormActivate(id);
            // The file names the INI file that this box is stored in.
            Window(&master).Get<QAbstractButton>(TMaster_Screen::kStartupBox)->click();
            Window(&master.Cuecard_Screen).Get<QAbstractButton>(CueForm::kNextButton)->click();
            Settle();
        }
        // Looked up once more without a window, so that every case gets its result in the same
        // way, whether it opened one or not.
        const auto line = FindCard(texts, id);
        return line && !LoadCard(texts, *line).title.isEmpty();
    });
}

// ---- Sockets

std::string WithLength(const std::string& content)
{
    // The length is a 32-bit number in front of the content: "FS1" becomes 7 bytes. Packets nest
    // this: "execute" and "open" take 11 and 8 bytes as fields, and the packet is a length of 19
    // followed by those 19 bytes.
    base::Bytes length(sizeof(std::uint32_t));
    base::RecordWriter(length).U32(0, static_cast<std::uint32_t>(content.size()));
    return std::string(base::AsText(length)) + content;
}

/// Says the packets to the one channel with that prefix and hangs up. The damage is done either to one field, which
/// then reaches the program, or to the bytes as they travel. Gives all that was answered.
QByteArray SayDamaged(std::string_view prefix, std::vector<desktop::Packet> packets, Damage& damage)
{
    const bool inField = damage.OneIn(2);
    if (inField) {
        // The packets were passed by value, so the caller's conversation stays good. The lengths
        // are added after this damage and fit the damaged field, so the framing holds and the
        // field gets through to the program.
        desktop::Packet& packet = packets[damage.Below(packets.size())];
        std::string& field = packet[damage.Below(packet.size())];
        field = damage(field);
    }
    std::string stream;
    for (const desktop::Packet& packet : packets) {
        std::string fields;
        for (const std::string& field : packet)
            fields += WithLength(field);
        stream += WithLength(fields);
    }

    const std::string site = desktop::Digest(fs::weakly_canonical(base::SiteDirectory()).native());
    QLocalSocket socket;
    // A socket is named after a digest of the site's real path and its channel. If no channel with
    // the prefix is open, at() throws instead of connecting elsewhere.
    socket.connectToServer((desktop::SocketDirectory() / (site + '.' + desktop::OpenChannels(prefix).at(0))).c_str());
    socket.write(QByteArray::fromStdString(inField ? stream : damage(stream)));
    socket.flush();
    // Both ends live in this process, so the listener gets its turn only here. Without it
    // readAll(), which does not wait, would find no answers.
    Settle();
    return socket.readAll();
}

void DdeSocket(const Run& run)
{
    TapeServerProbe::InstallDemoServer();
    unitdesk::CUDApp app({"-spawn", "-d"});
    ASSERT_TRUE(app.InitInstance());
    // The s suffix keeps the zero that ends each value: "Manager\0"s has 8 characters. A plain
    // literal would lose it.
    const std::vector<desktop::Packet> conversation{
        {"connect", "Tape Server"},           {"poke", "Application", "Manager\0"s},
        {"poke", "Default Server", "FS1\0"s}, {"poke", "Client Window", "\1\0"s},
        {"poke", "Access Type", "\0\0"s},     {"poke", "View Type", "\0\0"s},
        {"poke", "Execute Type", "\1\0"s},    {"execute", "open"}};
    run([&](Damage& damage) {
        const QByteArray answers = SayDamaged("dde.", conversation, damage);
        // A conversation that gets through opens a window. The newest is closed again, so that
        // they do not pile up over the cases.
        if (const auto windows = app.MainFrame().Children(); windows.size() > 1)
            windows.back()->close();
        // Read means that each of the eight packets was acknowledged.
        return answers.count("ack") == std::ssize(conversation);
    });
    app.ExitInstance();
}

void HelpSocket(const Run& run)
{
    helpview::Viewer viewer("TARNWELL.HLP", helpview::HelpBook::Load("TARNWELL.HLP").value());
    bool shown = false;
    // The listener must be kept for the whole row. It refers to the viewer and the flag, which are
    // declared before it and so outlive it.
    const auto listener = desktop::ListenForHelp("TARNWELL.HLP", [&](const desktop::HelpRequest& request) {
        viewer.Show(request);
        shown = true;
    });
    const desktop::Packet requests[] = {
        {"tarnwell", "1", "400", ""}, {"tarnwell", "3", "0", ""}, {"tarnwell", "261", "0", "Backup"}};
    run([&](Damage& damage) {
        // Cleared before each case, since the flag set by the listener, and not an answer on the
        // socket, tells whether the request came through.
        shown = false;
        SayDamaged("help.", {damage.OneOf(requests)}, damage);
        return shown;
    });
}

// ---- The table

struct Reader {
    // Becomes part of the test's name, so it may have only letters, digits and underscores.
    const char* name;
    int share; ///< thousandths of all cases; the cheaper a case, the more
    void (*row)(const Run&);

    // GoogleTest finds this by the argument's type, and the name generator of the instantiation
    // below uses it to name each test after its row.
    friend void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }
};

constexpr Reader kReaders[] = {
    {"TapeReplies", 12, TapeReplies},   {"TapeEvents", 12, TapeEvents},  {"TapeResults", 60, TapeResults},
    {"TapeHardware", 10, TapeHardware}, {"StatusFiles", 6, StatusFiles}, {"Scripts", 150, Scripts},
    {"ServerTables", 4, ServerTables},  {"Records", 665, Records},       {"RecordFiles", 3, RecordFiles},
    {"HomeFiles", 1, HomeFiles},        {"IniTexts", 66, IniTexts},      {"IniFiles", 1, IniFiles},
    {"NavFiles", 4, NavFiles},          {"CueFiles", 4, CueFiles},       {"DdeSocket", 1, DdeSocket},
    {"HelpSocket", 1, HelpSocket},
};

// The shares add up to 1000. A new row has to take its thousandths from the others, or the suite
// does not compile.
static_assert(std::accumulate(std::begin(kReaders), std::end(kReaders), 0,
                              [](int sum, const Reader& reader) { return sum + reader.share; }) == kAllShares);

/// Closes every box and dialog unread, before the operator can object to it: an error is a good answer here.
class BoxCloser : public QObject {
public:
    // A filter on the application object sees the events of all its objects, so dialogs opened
    // deep inside a reader are met too. The application must exist by now.
    BoxCloser() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Hiding is queued and not done at once, because the dialog is still being shown. It
        // happens when the dialog's own event loop runs, and ends that loop.
        if (auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(receiver) : nullptr)
            QMetaObject::invokeMethod(dialog, &QDialog::hide, Qt::QueuedConnection);
        // The event goes on to its receiver, so dialogs are really shown before they close.
        return false;
    }
};

class Damaged : public OperatorTest, public testing::WithParamInterface<Reader> {
    // Made after the base class and destroyed before it, so it works within the life of what
    // OperatorTest sets up.
    BoxCloser boxCloser_;
};

TEST_P(Damaged, IsRefusedOrSkipped)
{
    // The site moves down into empty directories, which catch whatever is written above it.
    const base::HostPath top = base::SiteDirectory().parent_path();
    const base::HostPath site = top / "1/2/3/4/5/6/7/8/site";
    // Only the parents are made, because the site itself arrives there by the rename.
    fs::create_directories(site.parent_path());
    fs::rename(base::SiteDirectory(), site);
    // Must be set before the row starts, so that whatever looks the site up from then on finds it
    // in its new place.
    qputenv("TARNWELL_SITE", site.c_str());

    GetParam().row([](const DamageCase& readOne) { RunDamageCases(GetParam().share, readOne); });

    // Climbs from the site to the top. At each level the directory may hold only the entry that
    // leads down to the site, so a file written through too many steps upwards shows up as a
    // second entry. The last pass looks at the top directory itself.
    for (base::HostPath inner = site; inner != top; inner = inner.parent_path()) {
        for (const fs::directory_entry& entry : fs::directory_iterator(inner.parent_path()))
            EXPECT_EQ(entry.path(), inner) << "written outside the site";
    }
}

// The empty prefix leaves names such as Damaged.IsRefusedOrSkipped/TapeReplies, by which a single
// reader can be run.
INSTANTIATE_TEST_SUITE_P(, Damaged, testing::ValuesIn(kReaders), testing::PrintToStringParamName());

} // namespace
} // namespace twtest
