// What a document asks of its file server.

#include "unitdesk/devices/document.h"

#include "platform/base/dos_time.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"

namespace unitdesk {
namespace {

constexpr std::size_t kLongestHome = 256;
constexpr int kCentury = 100;

std::string BelowHome(const std::string& server, std::string_view directory)
{
    // The name can come from another program, and must not turn the path into one that leads elsewhere.
    if (!nw::GetConnectionID(server))
        return {};
    // A file that cannot be read counts as an empty one and leads to an empty result.
    std::string home = dos::ReadFile(server + "/SYS:\\PUBLIC\\DECKHUB.HOM").ValueOr("");
    // Without a NUL, find gives npos, the largest value, so the minimum ignores it. The twelve
    // bytes "SYS:\TW", NUL, "junk" are cut to 7. The limit applies before the directory is
    // appended, so the result can be longer than 256.
    home.resize(std::min({home.size(), home.find('\0'), kLongestHome}));
    return home.empty() ? home : home.append(directory);
}

} // namespace

// Returns 0 when there is no connection or the server gives no valid time, so callers must treat 0
// as unknown.
std::uint32_t CTSDoc::GetServerDateTime() const
{
    const auto connection = nw::GetConnectionID(serverName_);
    const QDateTime now = connection ? nw::GetFileServerDateAndTime(*connection).ValueOr({}) : QDateTime();
    if (!now.isValid())
        return 0;
    // A server's year has two digits, which stand for 1980 to 2079.
    const QDate date = now.date();
    // Keeps the last two digits and moves the year into the window: 1903 gives 1980 + (1903 + 100
    // - 80) % 100 = 2003, and 1975 gives 2075.
    const int year = base::kFirstDosYear + (date.year() + kCentury - base::kFirstDosYear % kCentury) % kCentury;
    return base::PackDosDateTime(date.addYears(year - date.year()), now.time());
}

// Paths that name no server go to the current connection, so call this before using such a path
// and check the result.
bool CTSDoc::UseServerConnection() const
{
    const auto connection = nw::GetConnectionID(serverName_);
    return connection && nw::SetCurrentConnection(*connection).Ok();
}

std::string CTSDoc::GetTapeServerNlmDir() const
{
    return BelowHome(serverName_, "\\NLM");
}

std::string CTSDoc::GetTapeServerDatabaseDir() const
{
    return BelowHome(serverName_, "\\DATABASE");
}

char CTSDoc::MapServerDrive(std::string_view path) const
{
    const auto connection = nw::GetConnectionID(serverName_);
    if (!connection)
        return 0;
    // Drops a leading server name, as in "FS1/SYS:\TW". The connection alone decides which server
    // the drive leads to.
    if (const std::size_t slash = path.find('/'); slash != path.npos)
        path.remove_prefix(slash + 1);
    for (int drive = dos::kFirstNetworkDrive; drive <= dos::kLastDrive; ++drive) {
        // The first free drive settles the result. If mapping it fails, no later letter is tried
        // and the caller gets 0.
        if (const auto status = dos::GetDriveStatus(drive); status && status->kind == dos::DriveKind::Free)
            return dos::SetDriveBase(drive, *connection, path, dos::MappingFor::ThisProgram).Ok()
                       ? dos::DriveLetter(drive)
                       : '\0';
    }
    return 0;
}

void CTSDoc::UnmapServerDrive(char letter)
{
    // Accepts the 0 of a failed MapServerDrive, so a caller can pass its result on without a test.
    if (letter)
        dos::DeleteDriveBase(dos::DriveNumber(letter));
}

} // namespace unitdesk
