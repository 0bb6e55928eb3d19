#include "standins/programs/tarnwell/record_kinds.h"

#include "common/records/config_record.h"
#include "common/records/database.h"
#include "platform/base/directory_lock.h"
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

bool IsRefused(const std::string& path, dos::Access access = dos::Access::Read)
{
    return !path.empty() && dos::Resolve(path, access).Error() == dos::kAccessDenied;
}

/// Empty without a database.
template <class Record>
std::string PathOf()
{
    const std::string directory = twdb::TWGETDBDIRECTORY();
    return directory.empty() ? "" : directory + std::string(Record::kFileName);
}

/// Each cause is told apart, and only a refusal names the rights, so that the operator knows what to mend.
Stored StoredAs(btrieve::Status status)
{
    switch (status) {
    case btrieve::Status::Ok: return Stored::Yes;
    case btrieve::Status::DiskFull:
    case btrieve::Status::IoError: return Stored::NotWritten;
    case btrieve::Status::AccessDenied: return Stored::Refused;
    case btrieve::Status::Conflict: return Stored::Changed;
    case btrieve::Status::KeyNotFound: return Stored::RecordGone;
    case btrieve::Status::FileNotFound: return Stored::FileGone;
    default: return Stored::Failed;
    }
}

/// The file refuses to rewrite a record that changed after it was last read. Read here, the record must still be as
/// the dialog opened it, so that nothing another program wrote since then is overwritten.
template <class Record>
Stored Rewrite(Table<Record>& table, const Record& record, base::ByteView opened)
{
    const auto current = table.Find(typename Record::Key{}, Record::Decode(opened).value());
    if (!current)
        return StoredAs(table.LastStatus());
    if (!std::ranges::equal(current->Encode(), opened))
        return Stored::Changed;
    return table.Update(record) ? Stored::Yes : StoredAs(table.LastStatus());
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
    kind.refused = [] { return IsRefused(PathOf<Record>()); };
    kind.writeRefused = [] { return IsRefused(PathOf<Record>(), dos::Access::Write); };
    kind.store = [](base::ByteView bytes, std::optional<base::ByteView> opened) {
        if (IsRefused(PathOf<Record>(), dos::Access::Write))
            return Stored::Refused;
        const Record record = Record::Decode(bytes).value();
        auto table = Open<Record>(btrieve::OpenMode::Update);
        if (!table.IsOpen())
            return StoredAs(table.LastStatus());
        if (opened)
            return Rewrite(table, record, *opened);
        return table.Insert(record) ? Stored::Yes : StoredAs(table.LastStatus());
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

/// The defaults while there is no file; nothing when it cannot be read.
std::optional<base::Bytes> StoredConfiguration()
{
    const auto stored = ConfigRecord::Decode(base::AsBytes(dos::ReadFile(ConfigurationPath()).ValueOr({})));
    if (!stored && (ConfigurationPath().empty() || dos::Exists(ConfigurationPath())))
        return std::nullopt;
    return stored.value_or(ConfigRecord()).Encode();
}

RecordKind Configuration()
{
    RecordKind kind{"Configuration", DBM_CONFIGURATION, "DBMCONFIGDLG", {"Settings"}};
    kind.list = []() -> std::optional<std::vector<ListedRecord>> {
        const auto stored = StoredConfiguration();
        if (!stored)
            return std::nullopt;
        return std::vector<ListedRecord>{{{"Database maintenance and client tracking"}, *stored}};
    };
    kind.refused = [] { return IsRefused(ConfigurationPath()); };
    kind.writeRefused = [] { return IsRefused(ConfigurationPath(), dos::Access::Write); };
    kind.store = [](base::ByteView bytes, std::optional<base::ByteView> opened) {
        // Every manager holds the directory of the configuration from the compare of its save to the write, so that
        // no two saves both find the file as they opened it.
        const auto file = dos::Resolve(ConfigurationPath());
        const base::DirectoryLock lock(file ? file->parent_path() : base::HostPath());
        const auto stored = StoredConfiguration();
        if (opened && !(stored && std::ranges::equal(*stored, *opened)))
            return Stored::Changed;
        const dos::Code written = dos::WriteFile(ConfigurationPath(), base::AsText(bytes));
        return written == dos::kOk             ? Stored::Yes
               : written == dos::kWriteFault   ? Stored::NotWritten
               : written == dos::kAccessDenied ? Stored::Refused
                                               : Stored::Failed;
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
