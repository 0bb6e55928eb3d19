/*
 * Fills three servers with tape drives, changers and cartridges, and writes the matching media
 * database and drive configuration for each. An Installation collects one server's work: hardware
 * goes in first, PutWritten places a tape and queues its record, and Finish stores the queue, so
 * it must come last. Blank, barcode-only and cleaning media go in through plain Put and get no
 * record. Ids and usage figures derive from the number of tapes queued so far, so inserting a tape
 * shifts those of the later ones on that server.
 */
#include "common/records/database.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "standins/demo/areas.h"
#include "standins/site/builder.h"
#include "standins/tapeserver/groups.h"
#include "standins/tapeserver/setup.h"

namespace demo {
namespace {

using records::PoolRecord;
using records::TapeRecord;
using tape::MediaKind;
using tape::Technology;
using tapeserver::Medium;
using tapeserver::Place;

// Ids count up from the system pool's, and PutWritten reads kPools at id - 1. That works only
// while the system id is 1 and the rows of kPools keep this order: kWeekly is then 3 and finds
// index 2.
enum PoolId : std::uint32_t { kNoPool = PoolRecord::kSystemPoolId, kDaily, kWeekly, kArchive };

const std::vector<PoolRecord> kPools = {
    {.id = kNoPool, .name = "<NO POOL>"},
    {kDaily, "DAILY", "", 7, 4, "1000", "1007", "500"},
    {kWeekly, "WEEKLY", "", 28, 4, "2000", "2005", "500"},
    // Its serials are used up.
    {kArchive, "ARCHIVE", "", 365, 2, "3000", "3008", "8"},
};

// Medium types.
constexpr std::uint8_t kFourMillimetreCassette = 51;
constexpr std::uint8_t kEightMillimetreCassette = 133;

// Each digit in scsiid and SCSILIST is one SCSI id: scsiid-45 covers drives 4 and 5 of
// AddTapeLibrary. CHANGER matches a changer's scsiId and not its number, so the vault is 2 here
// although it is device 7. An id changed in the functions below has to change here too.
constexpr char kLibraryConfiguration[] = "[NLM]\r\n"
                                         "NLM1=changer section-NLM1\r\n"
                                         "NLM2=changer section-NLM2\r\n"
                                         "NLM3=standard group-DESK board-SCSI0 scsiid-45\r\n"
                                         "\r\n[NLM1]\r\nGROUP=LIBRARY\r\nCHANGER=1\r\nSCSILIST=23\r\nBOARD=SCSI0\r\n"
                                         "\r\n[NLM2]\r\nGROUP=VAULT\r\nCHANGER=2\r\nSCSILIST=3\r\nBOARD=SCSI1\r\n"
                                         "\r\n[Logging]\r\nLevel=2\r\nFile=DECKHUB.LOG\r\n";

/// Installs a server's hardware and media, and gives each medium with a name its record in the database.
class Installation : public tapeserver::Setup {
public:
    explicit Installation(std::string_view server) : Setup(server), server_(server) {}

    /// A medium that was written `age` days ago and is kept for its pool's retention.
    void PutWritten(Place place, Medium medium, PoolId pool, int age)
    {
        // The time of day lies between 22:00:00 and 22:59:59 and follows from the age: 4 days give
        // 388 seconds and so 22:06:28, 40 days give 3880 % 3600 = 280 and so 22:04:40.
        const QDateTime written = base::Now().date().addDays(-age).startOfDay().addSecs(22 * 3600 + 97 * age % 3600);
        const QDate expires = written.date().addDays(kPools.at(pool - 1).retentionDays);
        // Taken before the record is queued, so the first tape has count 0 and the ids run 0x1A30,
        // 0x1B67 and on. They start again for each server.
        const auto count = static_cast<std::uint32_t>(tapes_.size());
        medium.id = 0x1A30 + 0x137 * count;
        medium.sequence = 1;
        medium.expiry = static_cast<std::uint32_t>(expires.startOfDay().toSecsSinceEpoch());
        Put(place, medium);

        // The device is a drive or a changer, and it has to be added before a tape is put there:
        // its technology picks the medium type and its density goes into the record.
        const tape::TapeDeviceRecord device = tapeserver::Hardware(server_.Name()).Device(place.device);
        // The figures vary from tape to tape but come out the same on each run. The second is 1
        // for every fourth tape and otherwise 0, as % and / work from left to right: count 3 gives
        // 3 / 3, count 4 gives 0 / 3.
        const records::TapeUsage usage{3 + count, count % 4 / 3,      count % 5,
                                       count % 3, 2400 + 310 * count, 910'000 + 83'417 * count};
        // A tape that expires today is already scratch. In a pool that keeps tapes for 7 days, one
        // written 9 days ago expired two days ago and is scratch too. A tape without a pool is
        // saved whatever its date.
        const bool kept = pool == kNoPool || expires > base::Now().date();
        // Each total is the current figure times a whole number, so it never falls below it. The
        // last format lies usage.seconds before the last write; the cast to a signed type comes
        // before the minus, because an unsigned figure would wrap to a huge positive one.
        tapes_.push_back({.name = medium.name,
                          .sequence = 1,
                          .mediaId = medium.id,
                          .serialNumber = medium.serial,
                          .mediaType = device.technology == Technology::EightMillimetre ? kEightMillimetreCassette
                                                                                        : kFourMillimetreCassette,
                          .densityCode = device.densityCode,
                          .firstFormat = records::Stamp::From(written.addDays(-180)),
                          .lastFormat = records::Stamp::From(written.addSecs(-qint64{usage.seconds})),
                          .lastWritten = records::Stamp::From(written),
                          .expires = records::RecordDate::From(expires),
                          .current = usage,
                          .total = {9 * usage.headerAccesses, usage.mediaErrors, 4 * usage.writeErrors,
                                    3 * usage.readErrors, 8 * usage.seconds, 8 * usage.kilobytesWritten},
                          .poolId = pool,
                          .set = kept ? records::TapeSet::Save : records::TapeSet::Scratch,
                          .location = records::TapeLocation::OnSite});
    }

    void Finish(std::string_view configuration)
    {
        const base::HostPath database = server_.Locate("SYS:TARNWELL\\DATABASE");
        // Stops at the first step that fails, and the exception then leaves the configuration
        // unwritten. The database has to be created before pools and tapes can be stored in it.
        if (!records::CreateDatabase(database) || !records::Store(database, kPools) ||
            !records::Store(database, tapes_))
            throw std::runtime_error("cannot write the media database of " + server_.Name());
        // The file has to be in place before ReadConfiguration runs below.
        server_.AddFile("SYS:TARNWELL\\NLM\\DECKHUB.CFG", configuration);
        tapeserver::Hardware hardware(server_.Name());
        tapeserver::ReadConfiguration(hardware);
    }

private:
    site::Server server_;
    std::vector<TapeRecord> tapes_;
};

/// Changer 1, with drives 2 and 3. Slots are written as the operator counts them, from 1; 12 and 18 to 20 are free.
void FillLibrary(Installation& site)
{
    // Place counts slots from 0, so slot(20) is index 19. A number of 0 would wrap to the largest
    // 32-bit value.
    const auto slot = [](std::uint32_t number) { return Place{1, number - 1}; };
    site.AddChanger({.number = 1, .scsiId = 1, .slotCount = 20, .drives = {2, 3}});
    site.PutWritten(slot(1), {.name = "MONDAY", .serial = "1001"}, kDaily, 4);
    site.PutWritten(slot(2), {.name = "TUESDAY", .serial = "1002"}, kDaily, 3);
    site.PutWritten(slot(3), {.name = "WEDNESDAY", .serial = "1003"}, kDaily, 9);
    site.PutWritten(slot(4), {.name = "WEEK2", .serial = "2002"}, kWeekly, 21);
    site.PutWritten(slot(5), {.name = "WEEK3", .serial = "2003"}, kWeekly, 14);
    site.PutWritten(slot(6), {.name = "WEEK4", .serial = "2004", .writeProtected = true}, kWeekly, 7);
    site.Put(slot(7), {}).Put(slot(8), {}).Put(slot(9), {.barcode = "B00009"});
    site.PutWritten(slot(10), {.name = "THURSDAY", .serial = "1004", .dismounted = true}, kDaily, 8);
    site.PutWritten(slot(11), {.name = "PAYROLL", .serial = "P0011", .barcode = "P0011"}, kNoPool, 40);
    site.PutWritten(slot(13), {.name = "VENDOR_DATA", .serial = "9013", .kind = MediaKind::Foreign}, kNoPool, 120);
    site.PutWritten(slot(14), {.name = "FS1_IMAGE", .serial = "9014", .kind = MediaKind::Image}, kNoPool, 60);
    site.PutWritten(slot(15), {.name = "MIGRATED", .serial = "9015", .kind = MediaKind::Hsm}, kNoPool, 25);
    site.PutWritten(slot(16), {.name = "FRIDAY", .serial = "1005"}, kDaily, 1);
    site.Put(slot(17), {.cleaning = true});
    // Comes after slot 1 is filled, since this takes MONDAY from there into drive 2.
    site.Load(slot(1), 2);
}

/// Changer 7, with drive 8: every slot is taken, and it has no port.
void FillVault(Installation& site)
{
    constexpr std::uint32_t kSlots = 6;
    site.AddChanger({.number = 7,
                     .adapter = 1,
                     .scsiId = 2,
                     .slotCount = kSlots,
                     .drives = {8},
                     .technology = Technology::EightMillimetre,
                     .model = tape::ChangerModel::Autoloader,
                     .importExport = false,
                     .canClean = false});
    // The oldest tape comes first: slot 0 gets MONTH01, serial 3001, 180 days old, and slot 5 gets
    // MONTH06, serial 3006, 30 days old.
    for (std::uint32_t slot = 0; slot < kSlots; ++slot) {
        const Medium medium{.name = base::Format("MONTH%02d", slot + 1), .serial = std::to_string(3001 + slot)};
        site.PutWritten({7, slot}, medium, kArchive, static_cast<int>(30 * (kSlots - slot)));
    }
}

void AddSmallSet(std::string_view server, bool busy)
{
    Installation site(server);
    site.AddAdapter(0, tape::Bus::Isa).AddDrive({.number = 0, .scsiId = 2}).AddDrive({.number = 1, .scsiId = 3});
    site.PutWritten({0}, {.name = "NIGHTLY", .serial = "1001"}, kDaily, 1);
    if (busy) {
        // busyFlags is replaced as a whole, while |= adds the in-use flag to the device flags
        // already set.
        site.Edit(0, [](tape::TapeDeviceRecord& drive) {
            drive.busyFlags = tape::busy_flag::kBusy;
            drive.deviceFlags |= tape::device_flag::kInUse;
            drive.operation = tape::Operation::Writing;
            drive.owner = "Nightly backup";
        });
    }
    site.Finish("[NLM]\r\nNLM1=standard group-OFFICE board-SCSI0 scsiid-23\r\n");
}

} // namespace

void AddTapeLibrary(std::string_view server)
{
    Installation site(server);
    // Both adapters come before the devices, since drive 6 and the vault refer to adapter 1.
    site.AddAdapter(0).AddAdapter(1, tape::Bus::Eisa);
    FillLibrary(site);
    site.AddDrive({.number = 4, .scsiId = 4}).Put({4}, {});
    site.AddDrive({.number = 5, .scsiId = 5, .compression = tape::Compression::Off});
    // FillLibrary has queued 12 tapes by now, so this one has count 12 and id 0x28C4, and the
    // vault's tapes go on from count 13.
    site.PutWritten({5}, {.name = "SATURDAY", .serial = "1006"}, kDaily, 13);
    site.AddDrive({.number = 6,
                   .adapter = 1,
                   .scsiId = 4,
                   .technology = Technology::QuarterInch,
                   .compression = tape::Compression::None});
    FillVault(site);
    site.Finish(kLibraryConfiguration);
}

void AddTapeHardware()
{
    AddTapeLibrary("FS1");
    AddSmallSet("FS2", true);
    AddSmallSet("FS3", false);
}

} // namespace demo
