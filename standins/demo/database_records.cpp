#include "common/records/config_record.h"
#include "common/records/database.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "standins/demo/areas.h"
#include "standins/scrambling/scrambling.h"
#include "standins/site/builder.h"

namespace demo {
namespace {

using namespace records;
using jobs::JobType;

constexpr std::uint16_t kFileServerSession = 3;
constexpr std::uint16_t kFullBackup = 1;
constexpr std::uint32_t kBusyDrive = 1;

QDateTime Evening(int daysAgo)
{
    return base::Now().date().addDays(-daysAgo).startOfDay().addSecs(21 * 3600);
}

RecordDate DaysAgo(int days)
{
    return RecordDate::From(base::Now().date().addDays(-days));
}

/// Gathers the records of one database, and gives the names in them their ids.
class History {
public:
    explicit History(base::HostPath directory) : directory_(std::move(directory)), tapes_(Load<TapeRecord>(directory_))
    {
    }

    ObjectId Name(const std::string& name)
    {
        const auto known = std::ranges::find(objects_, name, &ObjectRecord::name);
        if (known != objects_.end())
            return known->id;
        return objects_.emplace_back(ObjectRecord{.id = static_cast<ObjectId>(objects_.size() + 1), .name = name}).id;
    }

    std::uint32_t TapeId(std::string_view name) const
    {
        return tapes_.at(std::ranges::find(tapes_, name, &TapeRecord::name) - tapes_.begin()).id;
    }

    JobRecord& AddJob(JobType type, int daysAgo, ResultCode result, const std::string& comment)
    {
        return jobs_.emplace_back(JobRecord{.id = static_cast<std::uint32_t>(jobs_.size() + 1),
                                            .ownerId = Name("ADMIN"),
                                            .started = Stamp::From(Evening(daysAgo)),
                                            .ended = Stamp::From(Evening(daysAgo).addSecs(2 * 3600 + 61 * daysAgo)),
                                            .result = Result::Of(result),
                                            .type = type,
                                            .comment = comment});
    }

    /// One session for each path; the last one ends as the job did.
    void AddBackup(int daysAgo, std::string_view tape, ResultCode result, const std::string& comment,
                   const std::vector<std::string>& paths)
    {
        JobRecord& job = AddJob(JobType::ServerBackup, daysAgo, result, comment);
        job.missedFiles = result == ResultCode::Finished ? 0 : 3;
        for (std::uint32_t number = 1; number <= paths.size(); ++number) {
            const bool last = number == paths.size();
            const QDateTime start = Evening(daysAgo).addSecs(200 * (number - 1));
            sessions_.push_back({.jobId = job.id,
                                 .tapeId = TapeId(tape),
                                 .type = kFileServerSession,
                                 .method = kFullBackup,
                                 .number = static_cast<std::uint16_t>(number),
                                 .startBlock = 48'000 * (number - 1),
                                 .started = Stamp::From(start),
                                 .ended = Stamp::From(start.addSecs(170 + number % 25)),
                                 .result = Result::Of(last ? result : ResultCode::Finished),
                                 .kilobytes = 21'500 + 7'919 * (number * 37 % 23),
                                 .files = 140 + 53 * (number * 11 % 17),
                                 .missedFiles = last ? job.missedFiles : 0,
                                 .sourceHostId = Name("FS1"),
                                 .sourcePathId = Name(paths[number - 1])});
        }
    }

    void AddCopy(int daysAgo, const std::string& comment, const std::vector<std::string>& paths)
    {
        const JobRecord& job = AddJob(JobType::ServerCopy, daysAgo, ResultCode::Finished, comment);
        std::uint32_t number = 0;
        for (const std::string& path : paths) {
            const QDateTime start = Evening(daysAgo).addSecs(600 * number++);
            directories_.push_back({.jobId = job.id,
                                    .destinationHostId = Name("FILES"),
                                    .destinationPathId = Name(path),
                                    .type = 1,
                                    .result = job.result,
                                    .started = Stamp::From(start),
                                    .ended = Stamp::From(start.addSecs(540)),
                                    .kilobytes = 18'240 * number,
                                    .files = 96 * number,
                                    .sourceHostId = Name("FS1"),
                                    .sourcePathId = Name(path)});
        }
    }

    template <class Record>
    void Write(const std::vector<Record>& records) const
    {
        if (!Store(directory_, records))
            throw std::runtime_error("cannot write " + std::string(Record::kFileName));
    }

    void Finish() const
    {
        Write(objects_);
        Write(jobs_);
        Write(sessions_);
        Write(directories_);
    }

private:
    base::HostPath directory_;
    std::vector<TapeRecord> tapes_;
    std::vector<ObjectRecord> objects_;
    std::vector<JobRecord> jobs_;
    std::vector<SessionRecord> sessions_;
    std::vector<DirectoryRecord> directories_;
};

void AddJobs(History& history)
{
    const std::vector<std::string> volumes = {"SYS:", "DATA:"};
    std::vector<std::string> desks = volumes;
    for (int desk = 1; desk <= 32; ++desk)
        desks.push_back(base::Format("DATA:USERS\\DESK%02d", desk));
    history.AddBackup(7, "WEEK4", ResultCode::Finished, "Weekly backup of every desk", desks);
    history.AddCopy(5, "Copy to the file server", {"DATA:ACCOUNTS", "DATA:USERS", "SYS:PUBLIC"});
    history.AddBackup(4, "MONDAY", ResultCode::Finished, "Nightly backup", volumes);
    history.AddBackup(3, "TUESDAY", ResultCode::Incomplete, "Nightly backup; three files were open", volumes);
    history.AddJob(JobType::ServerRestore, 2, ResultCode::Finished, "Restored the ledger for Pat");
    history.AddBackup(1, "FRIDAY", ResultCode::Finished, "Nightly backup", volumes);
}

void AddDrives(const History& history)
{
    std::vector<TapeDriveRecord> drives;
    for (std::uint8_t scsiId = 2; scsiId <= 5; ++scsiId) {
        drives.push_back({.type = 2,
                          .vendor = "NORBECK",
                          .product = "Spool 4000",
                          .revision = "2.04",
                          .previousRevision = "1.92",
                          .complianceCode = 2,
                          .scsiId = scsiId,
                          .headCleanCount = static_cast<std::uint16_t>(20 - 3 * scsiId),
                          .lastHeadClean = DaysAgo(4 * scsiId),
                          .usageSeconds = 2'400'000u / scsiId,
                          .blockSize = 512,
                          .kilobytesWritten = 910'000'000u / scsiId,
                          .mediaErrors = drives.empty() ? 2u : 0,
                          .writeErrors = drives.empty() ? 41u : 0});
    }
    history.Write(drives);

    // Sense key and code: a recovered write, a write error on the medium, a drive that was not ready.
    const std::pair<std::uint8_t, std::uint8_t> senses[] = {{1, 0x0C}, {3, 0x0C}, {2, 0x04}};
    std::vector<DriveErrorRecord> errors;
    for (const auto& [key, code] : senses) {
        const auto number = static_cast<std::uint16_t>(errors.size() + 1);
        errors.push_back({.driveId = kBusyDrive,
                          .tapeId = history.TapeId(number == 1 ? "MONDAY" : "TUESDAY"),
                          .entryNumber = number,
                          .errorCode = key,
                          .occurred = Stamp::From(Evening(number == 1 ? 4 : 3).addSecs(130 * number)),
                          .senseKeyByte = key,
                          .additionalSenseCode = code,
                          .driveUsageSeconds = 1'190'000u + 3'000u * number,
                          .mediaErrors = number - 1u,
                          .softReadErrors = 2u * number,
                          .softWriteErrors = 13u * number,
                          .tapeUsageSeconds = 2'400u * number,
                          .kilobytesWritten = 410'000u * number});
    }
    history.Write(errors);
}

void AddLocations(const History& history)
{
    const Address office{"555 0100", "4 Quay Road", "Tarnby", "", "1420", "Norway"};
    history.Write<LocationRecord>({
        {1,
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
    const auto retired = [](const char* name, const char* serial, int age) {
        const Stamp written = Stamp::From(Evening(age));
        return TapeRecord{.name = name,
                          .sequence = 1,
                          .mediaId = 0x6100u + age,
                          .serialNumber = serial,
                          .densityCode = 0x24,
                          .firstFormat = written,
                          .lastFormat = written,
                          .lastWritten = written,
                          .location = TapeLocation::OnSite};
    };
    TapeRecord away = retired("YEAR_END", "3000", 200);
    away.poolId = 4;
    away.set = TapeSet::Save;
    away.location = TapeLocation::OffSite;
    away.offSiteLocationId = 1;
    away.sent = DaysAgo(195);
    TapeRecord erased = retired("TRIAL", "1000", 90);
    erased.poolId = 2;
    erased.erased = DaysAgo(30);
    history.Write<TapeRecord>({away, erased});
}

void AddNodes(const History& history)
{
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
         .address = "Robin's Mac",
         .secondName = "0000A002-00001B77A210",
         .loginName = "ROBIN",
         .systemDescription = "Macintosh",
         .systemVersion = "7.5",
         .modified = DaysAgo(11)},
    });
}

} // namespace

void AddDatabaseRecords()
{
    const site::Server server("FS1");
    History history(server.Locate("SYS:TARNWELL\\DATABASE"));
    AddJobs(history);
    AddDrives(history);
    AddLocations(history);
    AddNodes(history);
    history.Write<PasswordRecord>({{history.Name("Admin.Demo"), history.Name("FS2"), history.Name("SUPERVISOR"),
                                    scrambling::ScramblePassword("DEMO").value()}});
    history.Finish();

    const ConfigRecord configuration{.purge = {true, {.hours = 3}, AgeUnit::Months, 12},
                                     .prune = {true, {.hours = 4}, AgeUnit::Weeks, 8},
                                     .trackingEnabled = true,
                                     .trackingStart = {.hours = 8},
                                     .trackingEnd = {.hours = 17},
                                     .includedNetworks = {"0000A001", "0000A002"},
                                     .mergeStart = {.hours = 1},
                                     .mergeEnd = {.hours = 6},
                                     .backupBuffers = 16,
                                     .copyBuffers = 8,
                                     .autoRepair = true,
                                     .maintenanceHour = 2};
    server.AddFile("SYS:TARNWELL" + std::string(ConfigRecord::kFilePath), base::AsText(configuration.Encode()));
}

} // namespace demo
