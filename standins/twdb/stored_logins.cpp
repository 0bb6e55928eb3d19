#include "standins/twdb/stored_logins.h"

#include "common/records/object_record.h"
#include "common/records/password_record.h"
#include "common/records/table.h"
#include "platform/base/format.h"
#include "platform/dos/paths.h"
#include "standins/scrambling/scrambling.h"
#include "standins/twdb/twdb.h"
#include "twsnapin/network/connection/connections.h"

namespace twdb {

std::optional<StoredLogin> TWDBGETLOGININFO(std::string_view databaseDirectory, std::string_view server)
{
    using records::PasswordRecord;
    const auto pathOf = [&](std::string_view file) { return base::Format("%s\\%s", databaseDirectory, file); };

    const std::string host = dos::ParsePath(databaseDirectory).ValueOr({}).server;
    const auto owner = nw::GetConnectionStatus(twnet::NWGETSERVERCONNID(host));
    const auto passwords = dos::Resolve(pathOf(PasswordRecord::kFileName));
    const auto objects = recapi::RECOPEN(pathOf(records::ObjectRecord::kFileName), recapi::OpenMode::ReadOnly);
    if (!owner || !passwords || !objects)
        return std::nullopt;

    const PasswordRecord wanted{.ownerId = TWDBGETOBJECTID(*objects, owner->user),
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
