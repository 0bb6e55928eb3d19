/*
 * Gives the program its view of the directory: contexts to search with, the two parts of a full
 * name, the objects in a container and attachments to its servers. Every context is set to the
 * root with the same flags, so names found by one search can serve as containers for the next.
 */
#include "standins/programs/nwadmin/directory.h"

#include "platform/netware/directory_session.h"

namespace nwadmin {
namespace {

namespace ds = nw::ds;

/// A backslash quotes the character after it.
std::size_t OwnNameLength(std::string_view fullName)
{
    // For "R\.D.SALES" the quoted dot is skipped and the length is 4, giving "R\.D" and "SALES". A
    // backslash at the very end makes the length exceed the name, which both callers tolerate.
    std::size_t length = 0;
    while (length < fullName.size() && fullName[length] != '.')
        length += fullName[length] == '\\' ? 2 : 1;
    return length;
}

} // namespace

nw::Result<ds::Context> OpenDirectory()
{
    auto context = ds::Context::Create();
    if (!context)
        return context;
    nw::Code code = context->SetFlags(ds::kTypelessNames | ds::kCanonicalNames);
    if (code.Ok())
        code = context->SetNameContext(ds::kRoot);
    return code.Ok() ? context : code;
}

std::string OwnName(std::string_view fullName)
{
    return std::string(fullName.substr(0, OwnNameLength(fullName)));
}

std::string ContainerName(std::string_view fullName)
{
    const std::size_t length = OwnNameLength(fullName);
    // A name without an unquoted dot lies directly below the root.
    return std::string(length < fullName.size() ? fullName.substr(length + 1) : ds::kRoot);
}

std::vector<ds::Entry> ObjectsOf(std::string_view container, std::string_view className)
{
    const auto directory = OpenDirectory();
    // A failure looks the same to the caller as a container without objects.
    if (!directory)
        return {};
    return directory->Search(container, ds::Scope::OneLevel, className, ds::ClassMatch::BaseClass).ValueOr({});
}

ServerLogins::ServerLogins(std::string_view container)
{
    for (const ds::Entry& server : ObjectsOf(container, kFileServerClass)) {
        const nw::Attachment attachment = nw::AttachToFileServer(OwnName(server.name));
        // Only attachments made here are noted, so the destructor leaves earlier ones in place.
        if (attachment.IsNew())
            attached_.push_back(attachment.connection);
        // A bindery login that the user has there stays.
        if (const auto status = nw::GetConnectionStatus(attachment.connection); status && !status->Has(nw::kLoggedIn))
            ds::Authenticate(attachment.connection);
    }
}

ServerLogins::~ServerLogins()
{
    for (const nw::Connection connection : attached_)
        nw::DetachFromFileServer(connection);
}

} // namespace nwadmin
