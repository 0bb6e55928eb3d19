/*
 * Gives lists of servers in two styles. The first fills a buffer of fixed size and is meant to be
 * called twice, with size 0 to learn the bytes needed and then with a buffer to get the names. The
 * second extends a far list and returns the pointer to go on with. Fill and Expand do this for
 * names that the library gathers, and the remaining functions count or test servers.
 */
#include "twsnapin/exports/server_lists.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/exports/string_lists.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/server_lists.h"

using namespace twnet::exports;
using twnet::StringList;

namespace {

/// The NULs that end a list, and the byte that ADDTOSTRINGLIST leaves free.
constexpr std::size_t kListOverhead = 3;

// Without names the result is 0. With size 0 it is the room needed: "ALPHA" and "BETA" take 3 + 6
// + 5 = 14 bytes. Otherwise it is the number of names gathered, not of those that fitted. Both are
// capped at 65535 instead of wrapping.
uint16_t Fill(char* buffer, uint16_t size, const std::optional<StringList>& names)
{
    if (!names)
        return 0;
    std::size_t needed = kListOverhead;
    for (const std::string& name : *names) {
        needed += name.size() + 1;
        ADDTOSTRINGLIST(buffer, name.c_str(), size);
    }
    return std::min<std::size_t>(size == 0 ? needed : names->size(), UINT16_MAX);
}

char* Expand(char* list, const std::optional<StringList>& names)
{
    // Null reports a failure and leaves the caller's list as it was, so the old pointer must not
    // be lost. An empty result is no failure and returns the same list.
    if (!names)
        return nullptr;
    return names->empty() ? list : AppendToFarList(list, *names);
}

} // namespace

uint16_t NWSERVERLIST(uint16_t connection, char* buffer, uint16_t size)
{
    return Fill(buffer, size, twnet::NWSERVERLIST(connection));
}

uint16_t NWSERVERCONNECTIONLIST(uint16_t, char* buffer, uint16_t size)
{
    return Fill(buffer, size, twnet::NWSERVERCONNECTIONLIST());
}

uint16_t NWSERVERLOGGEDLIST(uint16_t, char* buffer, uint16_t size)
{
    // The size allows for every connection, logged in or not.
    return Fill(buffer, size, size == 0 ? twnet::NWSERVERCONNECTIONLIST() : twnet::NWSERVERLOGGEDLIST());
}

uint16_t NWTWSERVERLOGGEDLIST(uint16_t, char* buffer, uint16_t size)
{
    return Fill(buffer, size, twnet::NWTWSERVERLOGGEDLIST());
}

char* NWEXPANDSERVERLIST(const char* server, char* list)
{
    return Expand(list, twnet::NWEXPANDSERVERLIST(OptionalText(server)));
}

char* NWEXPANDSERVERLOGGEDLIST(const char*, char* list)
{
    return Expand(list, twnet::NWEXPANDSERVERLOGGEDLIST());
}

char* NWEXPANDTWSERVERLIST(const void*, char* list)
{
    const StringList before = twnet::UnpackStringList(list);
    const StringList after = twnet::NWEXPANDTWSERVERLIST(before);
    // The library returns the old names followed by the new, and Expand appends, so the old ones
    // are skipped or they would appear twice. With 2 names before and 5 after, the last 3 are
    // added.
    return Expand(list, StringList(after.begin() + std::ssize(before), after.end()));
}

char* NWEXPANDTWSERVERLOGGEDLIST(const void*, char* list)
{
    return Expand(list, twnet::NWEXPANDTWSERVERLOGGEDLIST());
}

int16_t NWSERVERCOUNT(const char* server)
{
    return twnet::NWSERVERCOUNT(OptionalText(server));
}

int16_t NWTWSERVERCOUNT()
{
    return twnet::NWTWSERVERCOUNT();
}

int16_t NWGETLOGGEDTARNWELLSERVER(char* out)
{
    std::string last;
    // A null `out` ends the test before the search, so `last` stays empty and nothing is copied.
    const bool found = out && twnet::NWGETLOGGEDTARNWELLSERVER(&last);
    // This looks at the name and not at `found`, so a name that the search left behind is handed
    // out even when the result is 0.
    if (!last.empty())
        Put(out, TW_NAME_SIZE, last);
    return found;
}

int16_t NWVALIDSERVER(const char* name)
{
    // A null name gives an error code here, not 0 as in the tests below.
    return name ? twnet::NWVALIDSERVER(name) : twnet::kMissingArgument.Signed();
}

int16_t NWISTWSERVER(const char* name)
{
    return name && twnet::NWISTWSERVER(name);
}

int16_t NWTWSERVERBYMAINCONNID(uint16_t mainConnection, const char* name)
{
    return name && twnet::NWTWSERVERBYMAINCONNID(mainConnection, name);
}

int16_t NWTWSERVERBYMAINNAME(const char* mainServer, const char* name)
{
    // A null main server is read as an empty name; only a null `name` ends the test early.
    return name && twnet::NWTWSERVERBYMAINNAME(Text(mainServer), name);
}
