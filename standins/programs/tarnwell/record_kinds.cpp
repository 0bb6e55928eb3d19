#include "standins/programs/tarnwell/record_kinds.h"

#include "common/records/config_record.h"
#include "common/records/database.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "standins/twdb/twdb.h"
#include "twdlgs3/twdlgs3.h"

namespace manager {
namespace {

using namespace records;
using base::ToQString;

template <class Record>
Table<Record> Open(btrieve::OpenMode mode)
{
    const auto access = mode == btrieve::OpenMode::Update ? dos::Access::Write : dos::Access::Read;
    const std::string directory = twdb::TWGETDBDIRECTORY();
    const auto path = dos::Resolve(directory + std::string(Record::kFileName), access);
    return Table<Record>(path && !directory.empty() ? *path : base::HostPath(), mode);
}

bool IsReadRefused(const std::string& path)
{
    return !path.empty() && dos::Resolve(path, dos::Access::Read).Error() == dos::kAccessDenied;
}

/// A full disk or a failed write is told apart from a refusal, so that the operator knows what to mend.
Stored StoredAs(btrieve::Status status)
{
    switch (status) {
    case btrieve::Status::Ok: return Stored::Yes;
    case btrieve::Status::DiskFull:
    case btrieve::Status::IoError: return Stored::NotWritten;
    default: return Stored::Refused;
    }
}

/// `cells` gives nothing for a record that belongs to another kind.
template <class Record>
RecordKind Keyed(RecordKind kind, std::function<QStringList(const Record&)> cells)
{
    kind.list = [cells]() -> std::optional<std::vector<ListedRecord>> {
        auto table = Open<Record>(btrieve::OpenMode::ReadOnly);
        if (!table.IsOpen())
            return std::nullopt;
        std::vector<ListedRecord> listed;
        for (const Record& record : table.All()) {
            if (QStringList row = cells(record); !row.isEmpty())
                listed.push_back({std::move(row), record.Encode()});
        }
        return listed;
    };
    kind.refused = [] {
        const std::string directory = twdb::TWGETDBDIRECTORY();
        return !directory.empty() && IsReadRefused(directory + std::string(Record::kFileName));
    };
    kind.store = [](base::ByteView bytes, bool isNew) {
        const Record record = Record::Decode(bytes).value();
        auto table = Open<Record>(btrieve::OpenMode::Update);
        const bool stored = isNew ? table.Insert(record).has_value()
                                  : table.Find(typename Record::Key{}, record) && table.Update(record);
        return stored ? Stored::Yes : StoredAs(table.LastStatus());
    };
    return kind;
}

QString Number(std::uint32_t number)
{
    return QString::number(number);
}

QString Name(ObjectId id)
{
    return ToQString(twdb::TWDBGETOBJECTNAME(nullptr, id));
}

QString When(const Stamp& stamp)
{
    return QDateTime(stamp.date.ToQDate(), stamp.time.ToQTime(), Qt::UTC).toString("yyyy-MM-dd HH:mm");
}

RecordKind Nodes(const QString& name, std::uint16_t number, AddressKind addressKind)
{
    const bool byName = addressKind == AddressKind::AppleTalk;
    const RecordKind kind{
        name, number, "DBMNODEDLG", {"Name", "Address", "System"}, NodeRecord{.addressKind = addressKind}.Encode()};
    return Keyed<NodeRecord>(kind, [=](const NodeRecord& node) {
        if (node.addressKind != addressKind)
            return QStringList();
        return QStringList{ToQString(byName ? node.address : node.secondName),
                           ToQString(byName ? node.secondName : node.address), ToQString(node.systemDescription)};
    });
}

std::string ConfigurationPath()
{
    const std::string database = twdb::TWGETDBDIRECTORY();
    return database.empty() ? "" : database + ".." + std::string(ConfigRecord::kFilePath);
}

RecordKind Configuration()
{
    RecordKind kind{"Configuration", DBM_CONFIGURATION, "DBMCONFIGDLG", {"Settings"}};
    kind.list = []() -> std::optional<std::vector<ListedRecord>> {
        const auto stored = ConfigRecord::Decode(base::AsBytes(dos::ReadFile(ConfigurationPath()).ValueOr({})));
        if (!stored && (ConfigurationPath().empty() || dos::Exists(ConfigurationPath())))
            return std::nullopt;
        return std::vector<ListedRecord>{
            {{"Database maintenance and client tracking"}, stored.value_or(ConfigRecord()).Encode()}};
    };
    kind.refused = [] { return IsReadRefused(ConfigurationPath()); };
    kind.store = [](base::ByteView bytes, bool) {
        const dos::Code written = dos::WriteFile(ConfigurationPath(), base::AsText(bytes));
        return written == dos::kOk ? Stored::Yes : written == dos::kWriteFault ? Stored::NotWritten : Stored::Refused;
    };
    return kind;
}

QStringList JobCells(const JobRecord& job)
{
    return {Number(job.id), When(job.started), Name(job.ownerId), ToQString(job.comment)};
}

QStringList TapeCells(const TapeRecord& tape)
{
    const char* set = tape.IsErased() ? "Erased" : tape.set == TapeSet::Save ? "Save set" : "Scratch set";
    return {ToQString(tape.name), ToQString(tape.serialNumber), set, When(tape.lastWritten)};
}

QStringList PoolCells(const PoolRecord& pool)
{
    return {ToQString(pool.name), ToQString(pool.nextSerial), Number(pool.retentionDays)};
}

QStringList DriveCells(const TapeDriveRecord& drive)
{
    return {ToQString(drive.vendor + ' ' + drive.product), Number(drive.board), Number(drive.scsiId)};
}

QStringList LocationCells(const LocationRecord& location)
{
    return {ToQString(location.locationName), ToQString(location.name), ToQString(location.address.city)};
}

QStringList PasswordCells(const PasswordRecord& password)
{
    return {Name(password.serverId), Name(password.loginNameId), Name(password.ownerId)};
}

} // namespace

const std::vector<RecordKind>& RecordKinds()
{
    static const std::vector<RecordKind> kinds = {
        Keyed<JobRecord>({"Jobs", DBM_JOB, "DBMJOBDLG", {"Job", "Started", "Owner", "Comment"}}, JobCells),
        Keyed<TapeRecord>({"Tapes", DBM_TAPE, "DBMTAPEDLG", {"Name", "Serial", "State", "Last written"}}, TapeCells),
        Keyed<PoolRecord>({"Tape pools",
                           DBM_TAPE_POOL,
                           "DBMTPPOOLDLG",
                           {"Name", "Next serial", "Retention (days)"},
                           PoolRecord().Encode()},
                          PoolCells),
        Keyed<TapeDriveRecord>({"Tape drives", DBM_TAPE_DRIVE, "DBMTPDRVDLG", {"Drive", "Board", "SCSI ID"}},
                               DriveCells),
        Nodes("IPX nodes", DBM_IPX_NODE, AddressKind::Ipx),
        Nodes("TCP/IP nodes", DBM_TCPIP_NODE, AddressKind::TcpIp),
        Nodes("AppleTalk nodes", DBM_APPLETALK_NODE, AddressKind::AppleTalk),
        Keyed<LocationRecord>(
            {"Locations", DBM_LOCATION, "DBMLOCATEDLG", {"Location", "Name", "City"}, LocationRecord().Encode()},
            LocationCells),
        Keyed<PasswordRecord>(
            {"Passwords", DBM_PASSWORD, "DBMPASSWDDLG", {"Server", "Login name", "Owner"}, PasswordRecord().Encode()},
            PasswordCells),
        Configuration(),
    };
    return kinds;
}

} // namespace manager
