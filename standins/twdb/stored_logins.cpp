#include "standins/twdb/stored_logins.h"

#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "common/records/table.h"
#include "platform/base/format.h"
#include "platform/dos/paths.h"
#include "platform/netware/console.h"
#include "platform/netware/directory.h"
#include "standins/scrambling/scrambling.h"
#include "standins/twdb/twdb.h"
#include "twsnapin/network/connection/connections.h"

namespace twdb {
namespace {

/// TWPASSWD.DB in the directory, as the database engine on the file server reads it. Users may not open that file
/// themselves, since its passwords are only scrambled; the caller hands out no record but the user's own.
std::optional<base::HostPath> LocatePasswordFile(std::string_view databaseDirectory)
{
    const auto directory = dos::ParsePath(databaseDirectory);
    if (!directory)
        return std::nullopt;
    const std::string_view name = records::PasswordRecord::kFileName;
    if (directory->server.empty()) {
        auto local = dos::Resolve(base::Format("%s\\%s", databaseDirectory, name));
        return local ? std::optional(*local) : std::nullopt;
    }
    try {
        return nw::console::Locate(directory->server,
                                   base::Format("%s:%s\\%s", directory->volume, directory->Directory(), name));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::string OwnerNameOn(std::string_view server)
{
    const nw::ConnectionStatus status = nw::GetConnectionStatus(twnet::NWGETSERVERCONNID(server)).ValueOr({});
    if (!status.Has(nw::kDirectoryConnection) || !status.Has(nw::kAuthenticated))
        return status.user;
    auto context = nw::ds::Context::Create();
    if (!context || context->SetFlags(nw::ds::kTypelessNames | nw::ds::kCanonicalNames).Failed())
        return {};
    return context->WhoAmI().ValueOr({});
}

std::optional<StoredLogin> TWDBGETLOGININFO(std::string_view databaseDirectory, std::string_view server)
{
    using records::PasswordRecord;
    const auto pathOf = [&](std::string_view file) { return base::Format("%s\\%s", databaseDirectory, file); };

    const std::string host = dos::ParsePath(databaseDirectory).ValueOr({}).server;
    // Opening TWOBJECT.DB with the user's own rights shows that the user may use this database.
    const auto objects = recapi::RECOPEN(pathOf(records::ObjectRecord::kFileName), recapi::OpenMode::ReadOnly);
    const auto passwords = objects ? LocatePasswordFile(databaseDirectory) : std::nullopt;
    if (!passwords)
        return std::nullopt;

    const PasswordRecord wanted{.ownerId = TWDBGETOBJECTID(*objects, OwnerNameOn(host)),
                                .serverId = TWDBGETOBJECTID(*objects, server)};
    if (wanted.ownerId == 0 || wanted.serverId == 0)
        return std::nullopt;
    const auto stored = records::Table<PasswordRecord>(*passwords).Find(PasswordRecord::ByOwnerAndServer, wanted);
    const auto password = stored ? scrambling::ScramblePassword(stored->scrambledPassword) : std::nullopt;
    if (!password)
        return std::nullopt;
    return StoredLogin{TWDBGETOBJECTNAME(objects.get(), stored->loginNameId), *password};
}

} // namespace twdb
