/*
 * Fills the database of FS1 with a plausible past. Pools and tapes are read from the records
 * already stored there, and jobs, sessions and drive errors take their times and amounts from
 * them, so that the tables agree with each other. `History` hands out the ids of names and jobs
 * and keeps those tables in memory until `Finish` writes them; the other tables are written as
 * soon as they are made. Each name must therefore be looked up before `Finish`.
 */
#include "common/records/config_record.h"
#include "common/records/database.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "standins/demo/areas.h"
#include "standins/scrambling/scrambling.h"
#include "standins/site/builder.h"
#include "standins/tapeserver/hardware.h"

namespace demo {
namespace {

using namespace records;
using jobs::JobType;

// Codes that TWRES3 has names for.
constexpr std::uint16_t kVolumeSession = 3;
constexpr std::uint16_t kFullBackup = 1;
constexpr std::uint32_t kCompressedAndVerified = 0x09;
constexpr std::uint16_t kServerDirectory = 1;
enum DriveType : std::uint32_t { kQuarterInchDrive = 0, kFourMillimetreDrive = 2, kEightMillimetreChangerDrive = 1028 };
enum TapeError : std::uint32_t { kWriteFailed = 2, kNotReady = 3, kCleaningNeeded = 10 };

// The drive that all entries of `AddDriveErrors` are charged to.
constexpr std::uint32_t kBusyDrive = 1;
// Links the tape YEAR_END to the VAULT record in `AddLocations`; both use this constant, so they
// cannot drift apart.
constexpr std::uint32_t kVaultLocation = 1;
// In bytes. `AddBackup` turns kilobytes into blocks with 1024 / 512 = 2, which is exact only while
// this divides 1024.
constexpr int kBlockSize = 512;

QDateTime MomentOf(Stamp stamp)
{
    return {stamp.date.ToQDate(), stamp.time.ToQTime()};
}

// An unknown name makes `find` return the end, whose index equals the size, and `at` throws
// std::out_of_range. The result refers into `tapes`, so the vector must outlive it.
const TapeRecord& TapeNamed(const std::vector<TapeRecord>& tapes, std::string_view name)
{
    return tapes.at(std::ranges::find(tapes, name, &TapeRecord::name) - tapes.begin());
}

RecordDate DaysAgo(int days)
{
    return RecordDate::From(base::Now().date().addDays(-days));
}

/// Gathers the records of one database, and gives the names in them their ids.
class History {
public:
    // The directory is only remembered here; files are touched by `Read` and `Write`.
    explicit History(base::HostPath directory) : directory_(std::move(directory)) {}

    template <class Record>
    std::vector<Record> Read() const
    {
        return Load<Record>(directory_);
    }

    // Returns the id of a name and enters the name on first use. Ids count from 1, which leaves 0
    // for "no name", as `AddBackup` stores it for a job without a set. Asking twice for "FS1"
    // gives the same id and one record.
    ObjectId Name(const std::string& name)
    {
        const auto known = std::ranges::find(objects_, name, &ObjectRecord::name);
        if (known != objects_.end())
            return known->id;
        return objects_.emplace_back(ObjectRecord{.id = static_cast<ObjectId>(objects_.size() + 1), .name = name}).id;
    }

    // The job counts as finished without trouble until the caller changes it. The returned
    // reference holds only until the next `AddJob`, since the vector may then move its records.
    JobRecord& AddJob(JobType type, const QDateTime& start, qint64 seconds, const std::string& comment)
    {
        return jobs_.emplace_back(JobRecord{.id = static_cast<std::uint32_t>(jobs_.size() + 1),
                                            .ownerId = Name("ADMIN"),
                                            .started = Stamp::From(start),
                                            .ended = Stamp::From(start.addSecs(seconds)),
                                            .result = Result::Of(ResultCode::Finished),
                                            .type = type,
                                            .comment = comment});
    }

    /// The job that wrote the tape. Its sessions, one for each path, share the tape's time and kilobytes unevenly.
    void AddBackup(const TapeRecord& tape, const std::string& setName, const std::string& comment,
                   const std::vector<std::string>& paths, std::uint32_t missedFiles = 0)
    {
        const QDateTime start = MomentOf(tape.lastFormat);
        // `job` stays valid throughout this method, because the loop below adds to the sessions
        // and the names but not to the jobs.
        JobRecord& job = AddJob(JobType::ServerBackup, start, tape.current.seconds, comment);
        job.setNameId = setName.empty() ? 0 : Name(setName);
        job.missedFiles = missedFiles;
        if (missedFiles > 0)
            job.result = Result::Of(ResultCode::Incomplete);

        // Gives the share of `whole` that the first `sessions` sessions have used up together.
        // Each session takes the difference of two such values, so rounding loses nothing and the
        // last one ends exactly at `whole`. With no paths the loop does not run, and the division
        // by weight(0), which is 0, is never reached.
        const auto upTo = [&](std::uint32_t whole, std::size_t sessions) {
            // Weights are running totals: 0, 13, 37, 50 for none to three sessions. Of 370,000
            // kilobytes on two paths the first gets 370,000 * 13 / 37 = 130,000 and the second the
            // other 240,000. Each step adds at least 10, so the totals always rise. The 64-bit
            // count keeps the product with `whole` from overflowing 32 bits.
            const auto weight = [](std::uint64_t count) { return 20 * count - count * 7 % 11; };
            return static_cast<std::uint32_t>(whole * weight(sessions) / weight(paths.size()));
        };
        for (std::size_t index = 0; index < paths.size(); ++index) {
            // Missed files and an incomplete result are charged to the last session; those before
            // it count as finished.
            const bool last = index + 1 == paths.size();
            const std::uint32_t before = upTo(tape.current.kilobytesWritten, index);
            const std::uint32_t kilobytes = upTo(tape.current.kilobytesWritten, index + 1) - before;
            // A session starts at the block where the one before it ended: after 130,000 kilobytes
            // that is block 260,000. The file count follows from an average size between 60 and
            // 109 kilobytes that changes with the index: 60 for the first path, 73 for the second.
            sessions_.push_back({.jobId = job.id,
                                 .tapeId = tape.id,
                                 .type = kVolumeSession,
                                 .method = kFullBackup,
                                 .flags = kCompressedAndVerified,
                                 .number = static_cast<std::uint16_t>(index + 1),
                                 .startBlock = before * (1024 / kBlockSize),
                                 .started = Stamp::From(start.addSecs(upTo(tape.current.seconds, index))),
                                 .ended = Stamp::From(start.addSecs(upTo(tape.current.seconds, index + 1))),
                                 .result = last ? job.result : Result::Of(ResultCode::Finished),
                                 .kilobytes = kilobytes,
                                 .files = static_cast<std::uint32_t>(kilobytes / (60 + index * 13 % 50)),
                                 .missedFiles = last ? missedFiles : 0,
                                 .sourceHostId = Name("FS1"),
                                 .sourcePathId = Name(paths[index])});
        }
    }

    // Copies the paths one after the other, 540 seconds each, so three paths make a job of 1,620
    // seconds and the second runs from 540 to 1,080. Source and destination share the path id, as
    // only the host differs. Kilobytes and files grow with the number, which keeps the entries
    // apart.
    void AddCopy(const QDateTime& start, const std::string& comment, const std::vector<std::string>& paths)
    {
        constexpr qint64 kSecondsEach = 540;
        const JobRecord& job = AddJob(JobType::ServerCopy, start, kSecondsEach * std::ssize(paths), comment);
        for (std::uint32_t number = 1; number <= paths.size(); ++number) {
            const ObjectId path = Name(paths[number - 1]);
            directories_.push_back({.jobId = job.id,
                                    .destinationHostId = Name("FILES"),
                                    .destinationPathId = path,
                                    .type = kServerDirectory,
                                    .result = job.result,
                                    .started = Stamp::From(start.addSecs(kSecondsEach * (number - 1))),
                                    .ended = Stamp::From(start.addSecs(kSecondsEach * number)),
                                    .kilobytes = 18'240 * number,
                                    .files = 96 * number,
                                    .sourceHostId = Name("FS1"),
                                    .sourcePathId = path});
        }
    }

    // A failed store throws and names the file, which ends the build instead of leaving a table
    // out unnoticed.
    template <class Record>
    void Write(const std::vector<Record>& records) const
    {
        if (!Store(directory_, records))
            throw std::runtime_error("cannot write " + std::string(Record::kFileName));
    }

    // Comes after the last call of `Name`, `AddJob`, `AddBackup` and `AddCopy`; what they add
    // later would stay in memory.
    void Finish() const
    {
        Write(objects_);
        Write(jobs_);
        Write(sessions_);
        Write(directories_);
    }

private:
    base::HostPath directory_;
    // Append only: an id is the position plus one, so removing or sorting entries would break the
    // ids already handed out. The same holds for the jobs.
    std::vector<ObjectRecord> objects_;
    std::vector<JobRecord> jobs_;
    std::vector<SessionRecord> sessions_;
    std::vector<DirectoryRecord> directories_;
};

/// Two tapes that are in no device: one is off site, the other erased.
void AddShelvedTapes(const History& history)
{
    const auto tapes = history.Read<TapeRecord>();
    // Copies a tape and moves its four dates back by the same number of days, so the spans between
    // them stay as they were. The id is cleared so that the twin does not carry that of its model.
    // The media id is made from the days, 0x6114 for 20 and 0x6150 for 80, so two twins need
    // different numbers of days.
    const auto olderTwin = [&](const char* model, const char* name, const char* serial, int days) {
        TapeRecord tape = TapeNamed(tapes, model);
        tape.id = 0;
        tape.name = name;
        tape.mediaId = 0x6100u + days;
        tape.serialNumber = serial;
        for (RecordDate* date : {&tape.firstFormat.date, &tape.lastFormat.date, &tape.lastWritten.date, &tape.expires})
            *date = RecordDate::From(date->ToQDate().addDays(-days));
        return tape;
    };
    TapeRecord away = olderTwin("MONTH01", "YEAR_END", "3000", 20);
    away.location = TapeLocation::OffSite;
    away.offSiteLocationId = kVaultLocation;
    away.sent = DaysAgo(195);
    TapeRecord erased = olderTwin("WEDNESDAY", "TRIAL", "1000", 80);
    erased.erased = DaysAgo(30);
    history.Write<TapeRecord>({away, erased});
}

/// A backup for every tape but the foreign one and that of file migration, and last night a copy and a restore.
void AddJobs(History& history)
{
    const std::vector<std::string> volumes = {"SYS:", "DATA:"};
    // The two volumes and 32 desk directories give the weekly backup 34 sessions.
    std::vector<std::string> desks = volumes;
    for (int desk = 1; desk <= 32; ++desk)
        desks.push_back(base::Format("DATA:USERS\\DESK%02d", desk));

    const auto pools = history.Read<PoolRecord>();
    auto tapes = history.Read<TapeRecord>();
    // Jobs are numbered as they are added, so sorting by time lets their ids rise with their
    // start. It also puts the latest tape at the back, where `afterwards` takes its moment from;
    // at least one tape must remain for that.
    std::ranges::sort(tapes, {}, &TapeRecord::lastFormat);
    std::erase_if(tapes, [](const TapeRecord& tape) { return tape.name == "VENDOR_DATA" || tape.name == "MIGRATED"; });
    for (const TapeRecord& tape : tapes) {
        // A pool is found by its position: id 1 is the first record read. The system pool has no
        // such place, so its tapes get an empty set name. For any other id beyond the list `at`
        // throws.
        const std::string set = tape.poolId == PoolRecord::kSystemPoolId ? "" : pools.at(tape.poolId - 1).name;
        if (tape.name == "WEEK4")
            history.AddBackup(tape, set, "Weekly backup of every desk", desks);
        else if (tape.name == "TUESDAY")
            history.AddBackup(tape, set, "Three files were open", volumes, 3);
        else
            history.AddBackup(tape, set, "Backup to " + tape.name, volumes);
    }

    const QDateTime afterwards = MomentOf(tapes.back().lastWritten);
    // The copy starts 300 seconds after the last write and runs for 1,620, so it is over at 1,920,
    // well before the restore begins at 2,700.
    history.AddCopy(afterwards.addSecs(300), "Copy to the file server", {"DATA:ACCOUNTS", "DATA:USERS", "SYS:PUBLIC"});
    history.AddJob(JobType::ServerRestore, afterwards.addSecs(2700), 412, "Restored the ledger for Pat");
}

/// Those of the tape server.
void AddDrives(const History& history)
{
    const tapeserver::Hardware hardware("FS1");
    std::vector<TapeDriveRecord> drives;
    // The figures are divided or multiplied by the drive number, so that the drives differ. Drive
    // 2 gets 14 cleanings, the last 8 days ago, and 1,200,000 seconds of use; drive 8 gets 3
    // cleanings, the last 32 days ago, and 300,000 seconds.
    for (const std::uint8_t number : {2, 3, 4, 5, 6, 8}) {
        const tape::TapeDeviceRecord drive = hardware.Drive(number);
        // `drives.empty()` is evaluated before the record is added, so it holds for the first
        // drive alone, which gets all the errors. A technology that is neither quarter inch nor
        // eight millimetre is entered as four millimetre.
        drives.push_back({.type = drive.technology == tape::Technology::QuarterInch       ? kQuarterInchDrive
                                  : drive.technology == tape::Technology::EightMillimetre ? kEightMillimetreChangerDrive
                                                                                          : kFourMillimetreDrive,
                          .vendor = drive.vendor,
                          .product = drive.product,
                          .revision = drive.revision,
                          .previousRevision = "1.92",
                          .complianceCode = static_cast<std::uint8_t>(drive.scsiVersion),
                          .board = static_cast<std::uint8_t>(drive.adapter),
                          .scsiId = static_cast<std::uint8_t>(drive.scsiId),
                          .headCleanCount = static_cast<std::uint16_t>(28 / number),
                          .lastHeadClean = DaysAgo(4 * number),
                          .usageSeconds = 2'400'000u / number,
                          .blockSize = kBlockSize,
                          .kilobytesWritten = 910'000'000u / number,
                          .mediaErrors = drives.empty() ? 2u : 0,
                          .writeErrors = drives.empty() ? 41u : 0});
    }
    history.Write(drives);
}

void AddDriveErrors(const History& history)
{
    struct Incident {
        const char* tape;
        TapeError error;
        std::uint8_t senseKey;
        std::uint8_t senseCode;
    };
    // A write that was recovered, one that was not, and a drive that was not ready.
    const Incident incidents[] = {
        {"MONDAY", kCleaningNeeded, 1, 0x0C}, {"TUESDAY", kWriteFailed, 3, 0x0C}, {"TUESDAY", kNotReady, 2, 0x04}};

    const auto tapes = history.Read<TapeRecord>();
    std::vector<DriveErrorRecord> errors;
    for (const Incident& incident : incidents) {
        const TapeRecord& tape = TapeNamed(tapes, incident.tape);
        const auto number = static_cast<std::uint16_t>(errors.size() + 1);
        // Entries lie 650 seconds apart in use: 650, 1,300 and 1,950. Each is dated from the last
        // format of its own tape.
        const std::uint32_t seconds = 650u * number;
        // The counts rise from entry to entry and stay within the totals of the first drive in
        // `AddDrives`: the third has 2 media errors of 2, 39 soft write errors of 41 and 1,191,950
        // seconds of 1,200,000. Raise those totals before adding entries. The kilobytes are the
        // tape's whole rate per second times the seconds: 900,000 in 3,000 seconds make 300 a
        // second, so 195,000 after 650. The tape must have a running time above zero.
        errors.push_back({.driveId = kBusyDrive,
                          .tapeId = tape.id,
                          .entryNumber = number,
                          .errorCode = incident.error,
                          .occurred = Stamp::From(MomentOf(tape.lastFormat).addSecs(seconds)),
                          .senseKeyByte = incident.senseKey,
                          .additionalSenseCode = incident.senseCode,
                          .driveUsageSeconds = 1'190'000u + seconds,
                          .mediaErrors = number - 1u,
                          .softReadErrors = 2u * number,
                          .softWriteErrors = 13u * number,
                          .tapeUsageSeconds = seconds,
                          .kilobytesWritten = tape.current.kilobytesWritten / tape.current.seconds * seconds});
    }
    history.Write(errors);
}

void AddLocations(const History& history)
{
    const Address office{"555 0100", "4 Quay Road", "Tarnby", "", "1420", "Norway"};
    // The values are given by position, so they must keep the order of the fields in
    // `LocationRecord`; swapped strings would still compile. An empty string holds the place of a
    // detail that is not known.
    history.Write<LocationRecord>({
        {kVaultLocation,
         "VAULT",
         "Fjell Secure Storage",
         "A-20417",
         "Kari Lund",
         {"555 0142", "12 Mill Lane", "Oakford", "", "2210", "Norway"},
         "Demo Ltd",
         "Pat Moen",
         office,
         "Collected on the first Monday of the month."},
        {2,
         "BRANCH",
         "Branch office safe",
         "",
         "Robin Dahl",
         {"555 0177", "9 Station Square", "Westvik", "", "5003", "Norway"},
         "Demo Ltd",
         "Pat Moen",
         office,
         ""},
    });
}

void AddNodes(const History& history)
{
    // One node for each of three systems, each with another kind of address. The network numbers
    // before the dashes are the two that the configuration in `AddDatabaseRecords` includes.
    // Fields that do not apply to a system are left at their defaults.
    history.Write<NodeRecord>({
        {.system = NodeSystem::Windows,
         .addressKind = AddressKind::Ipx,
         .address = "0000A001-00001B3C4D5E",
         .secondName = "PAT_PC",
         .ipAddress = "192.0.2.21",
         .loginName = "PAT",
         .diagnosticSocket = 1110,
         .systemDescription = "Windows",
         .systemVersion = "3.1",
         .hardwareType = "Desktop PC",
         .shellVersion = {1, 20},
         .ipxVersion = {3, 30},
         .spxVersion = {3, 30},
         .lanCard = "Ethernet adapter",
         .settings = "IRQ 10, port 300",
         .maxDataSize = 1024,
         .modified = DaysAgo(6)},
        {.system = NodeSystem::Unix,
         .addressKind = AddressKind::TcpIp,
         .address = "192.0.2.40",
         .secondName = "DESIGN1",
         .loginName = "backup",
         .systemDescription = "UNIX",
         .systemVersion = "4.2",
         .hardwareType = "Workstation",
         .modified = DaysAgo(20)},
        {.system = NodeSystem::Macintosh,
         .addressKind = AddressKind::AppleTalk,
         .address = "Robin@Sales",
         .secondName = "0000A002-00001B77A210",
         .loginName = "ROBIN",
         .diagnosticSocket = 1110,
         .systemDescription = "Macintosh",
         .systemVersion = "7.5",
         .hardwareType = "Notebook",
         .modified = DaysAgo(11)},
    });
}

} // namespace

void AddDatabaseRecords()
{
    const site::Server server("FS1");
    History history(server.Locate("SYS:TARNWELL\\DATABASE"));
    // The shelved tapes come first, as `AddJobs` and `AddDriveErrors` load the tape table anew.
    AddShelvedTapes(history);
    AddJobs(history);
    AddDrives(history);
    AddDriveErrors(history);
    AddLocations(history);
    AddNodes(history);
    // The three names get their ids here, which is why this precedes `Finish`. The password is
    // stored in scrambled form.
    history.Write<PasswordRecord>({{history.Name("Admin.Demo"), history.Name("FS2"), history.Name("SUPERVISOR"),
                                    scrambling::ScramblePassword("DEMO").value()}});
    history.Finish();

    // Merging, maintenance, purging and pruning all fall between 1 and 6 o'clock, outside the
    // tracking hours of 8 to 17.
    const ConfigRecord configuration{.purge = {true, {.hours = 3}, AgeUnit::Months, 12},
                                     .prune = {true, {.hours = 4}, AgeUnit::Weeks, 8},
                                     .trackingEnabled = true,
                                     .trackingStart = {.hours = 8},
                                     .trackingEnd = {.hours = 17},
                                     .includedNetworks = {"0000A001", "0000A002"},
                                     .mergeStart = {.hours = 1},
                                     .mergeEnd = {.hours = 6},
                                     .backupBuffers = 600,
                                     .copyBuffers = 200,
                                     .autoRepair = true,
                                     .maintenanceHour = 2};
    // The path is appended without a separator, so `kFilePath` has to bring its own.
    server.AddFile("SYS:TARNWELL" + std::string(ConfigRecord::kFilePath), base::AsText(configuration.Encode()));
}

} // namespace demo
