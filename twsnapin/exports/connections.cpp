#include "twsnapin/exports/connections.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/directory/context.h"

using namespace twnet::exports;

namespace {

/// The contexts that callers hold, by handle. No handle is given out twice.
std::map<uint32_t, nw::ds::Context> contexts;
uint32_t lastHandle = 0;

bool PutUser(char* out, const std::optional<std::string>& user)
{
    Put(out, TW_FULL_NAME_SIZE, user.value_or(""));
    return user.has_value();
}

} // namespace

uint16_t NWGETCONNID()
{
    return twnet::NWGETCONNID();
}

uint16_t NWGETSERVERCONNID(const char* server)
{
    return twnet::NWGETSERVERCONNID(Text(server));
}

int16_t NWISWIN9X()
{
    return twnet::NWISWIN9X();
}

int16_t NWISSERVER40(const char* server)
{
    return twnet::NWISSERVER40(Text(server));
}

int16_t NWGETSERVERSTATE(const char* server)
{
    return twnet::NWGETSERVERSTATE(Text(server));
}

int16_t NWSERVERLOGGEDINBYCONNID(uint16_t connection)
{
    return twnet::NWSERVERLOGGEDINBYCONNID(connection);
}

int16_t NWSERVERLOGGEDINBYNAME(const char* server)
{
    return twnet::NWSERVERLOGGEDINBYNAME(Text(server));
}

int16_t NWSERVERLOGGEDIN(const void*, const char* server)
{
    return NWSERVERLOGGEDINBYNAME(server);
}

int16_t NWGETUSERONSERVER(const char* server, char* out)
{
    return PutUser(out, server ? twnet::NWGETUSERONSERVER(server) : std::nullopt);
}

int16_t NWDSISCONTEXT()
{
    return twnet::NWDSISCONTEXT();
}

uint32_t NWDSGETCONTEXTTEXT(const char* nameContext)
{
    const auto context = twnet::NWDSGETCONTEXTTEXT(OptionalText(nameContext));
    return context ? contexts.emplace(++lastHandle, *context).first->first : 0;
}

int16_t NWDSFREECONTEXTTEXT(uint32_t context)
{
    contexts.erase(context);
    return 0;
}

int16_t NWDSGETUSERCONTEXT(const char* nameContext, char* out)
{
    return !PutUser(out, twnet::NWDSGETUSERCONTEXT(OptionalText(nameContext)));
}
