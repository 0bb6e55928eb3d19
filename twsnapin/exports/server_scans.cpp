#include "twsnapin/exports/server_scans.h"

#include "twsnapin/exports/arguments.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/search.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/network/servers/service_detection.h"
#include "twsnapin/util/far_memory.h"

using namespace twnet::exports;

namespace {

/// A caller's three out arguments for an array of names.
template <class Count>
struct NameArray {
    char** array;
    uint16_t* entrySize;
    Count* count;

    bool IsComplete() const { return array && entrySize && count; }

    /// Gives the search's code, unless memory runs out.
    int16_t Store(nw::Code code, const twnet::StringList& names, uint16_t size, std::string_view noMemory) const
    {
        const std::size_t entries = std::min<std::size_t>(names.size(), std::numeric_limits<Count>::max());
        *entrySize = size;
        *count = 0;
        *array = entries == 0 ? nullptr : static_cast<char*>(twnet::FarAlloc(entries * size));
        if (entries != 0 && !*array) {
            twnet::TracePrintf(noMemory);
            return twnet::kNoRoom.Signed();
        }
        for (; *count < entries; ++*count)
            Put(*array + std::size_t{*count} * size, size, names[*count]);
        return code.Signed();
    }
};

} // namespace

int16_t NWFINDFIRSTSERVER(const char* server, char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::NWFINDFIRSTSERVER(OptionalText(server)));
}

int16_t NWFINDNEXTSERVER(const char* server, char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::NWFINDNEXTSERVER(OptionalText(server)));
}

int16_t NWFINDFIRSTTWSERVER(const char* server, char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::NWFINDFIRSTTWSERVER(OptionalText(server)));
}

int16_t NWFINDNEXTTWSERVER(const char* server, char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::NWFINDNEXTTWSERVER(OptionalText(server)));
}

int16_t TWDETECTDSSERVICEINTREE(char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::TWDETECTDSSERVICEINTREE());
}

int16_t TWGETNEXTTWSERVICEINDSTREE(char* out)
{
    return out && PutIfAny(out, TW_NAME_SIZE, twnet::TWGETNEXTTWSERVICEINDSTREE());
}

int16_t NWFINDFIRSTDSTREE(const char* server, char* out)
{
    return out && PutIfAny(out, TW_TREE_NAME_SIZE, twnet::NWFINDFIRSTDSTREE(OptionalText(server)));
}

int16_t NWFINDNEXTDSTREE(const char* server, char* out)
{
    return out && PutIfAny(out, TW_TREE_NAME_SIZE, twnet::NWFINDNEXTDSTREE(OptionalText(server)));
}

int16_t NWGETDSTREENAMEONSERVER(const char* server, char* out)
{
    return server && out && PutIfAny(out, TW_TREE_NAME_SIZE, twnet::NWGETDSTREENAMEONSERVER(server));
}

int16_t TWENUMSERVERSINDSTREE(const char* tree, char** array, uint16_t* entrySize, uint32_t* count)
{
    const NameArray<uint32_t> out{array, entrySize, count};
    if (!tree || !out.IsComplete())
        return twnet::kMissingArgument.Signed();
    // A padded name may fill its 32 bytes without a NUL.
    const auto servers = twnet::TWENUMSERVERSINDSTREE({tree, strnlen(tree, TW_TREE_NAME_SIZE)});
    return out.Store(servers.Error(), servers.ValueOr({}), TW_NAME_SIZE,
                     "TWEnumServersInDSTree :Initial Memory allocation failed.\n");
}

int16_t TWENUMSERVERSINCURDSTREE(char** array, uint16_t* entrySize, uint32_t* count)
{
    const NameArray<uint32_t> out{array, entrySize, count};
    if (!out.IsComplete())
        return twnet::kMissingArgument.Signed();
    const auto servers = twnet::TWENUMSERVERSINCURDSTREE();
    return out.Store(servers.Error(), servers.ValueOr({}), TW_FULL_NAME_SIZE,
                     "TWEnumServersInCurDSTree :Memory allocation failed.\n");
}

int16_t TWENUMDSOBJINCONTEXT(const char* container, int16_t subtree, const char* className, char** array,
                             uint16_t* entrySize, uint16_t* count)
{
    const NameArray<uint16_t> out{array, entrySize, count};
    if (!container || !className || !out.IsComplete())
        return twnet::kMissingArgument.Signed();
    const auto scope = subtree ? nw::ds::Scope::Subtree : nw::ds::Scope::OneLevel;
    const auto found = twnet::TWENUMDSOBJINCONTEXT(container, scope, className);
    return out.Store(found.code, found.names, TW_FULL_NAME_SIZE, "TWEnumDSObjInContext :Memory allocation failed.\n");
}
