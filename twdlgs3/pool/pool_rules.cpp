/*
 * Checks pool names for refused characters and works out which serial numbers a pool owns. A pool
 * owns the numbers from its base up to, but not including, base plus range, and proposal, validity
 * and overlap all build on that end.
 */
#include "twdlgs3/pool/pool_rules.h"

#include "platform/base/text.h"
#include "standins/twdb/twdb.h"

namespace twdlgs3 {
namespace {

using records::PoolRecord;
using twdb::SerialOrder;
using twdb::TWCOMPARESERIAL;

// The end is the first number not owned: base 1 with range 100000 gives 100001.
std::optional<std::string> EndOf(const PoolRecord& pool)
{
    return twdb::TWADDSERIAL(pool.serialBase, pool.serialRange);
}

bool EndsBefore(const PoolRecord& first, const PoolRecord& second)
{
    // An end that cannot be computed gives false, which SerialsOverlap turns into an overlap.
    const auto end = EndOf(first);
    return end && TWCOMPARESERIAL(second.serialBase, *end) != SerialOrder::Less;
}

} // namespace

std::optional<char> FindRefusedCharacter(std::string_view name, std::string_view refused)
{
    for (std::size_t place = 0; place < name.size(); ++place) {
        // The second byte of a two-byte character may equal a refused one, so it is skipped.
        if (base::IsLeadByte(name[place]))
            ++place;
        else if (name[place] == '*' || refused.find(name[place]) != std::string_view::npos)
            return name[place];
    }
    return std::nullopt;
}

std::optional<std::string> ProposeSerialBase(std::span<const PoolRecord> pools)
{
    // Without any pools, this start value makes the proposal 100001.
    PoolRecord greatest{.serialBase = "1", .serialRange = "100000"};
    for (const PoolRecord& pool : pools) {
        if (TWCOMPARESERIAL(pool.serialBase, greatest.serialBase) == SerialOrder::Greater)
            greatest = pool;
    }
    return EndOf(greatest);
}

bool HasValidSerials(const PoolRecord& pool)
{
    const auto end = EndOf(pool);
    // With base 100 and range 50, next may be 100 to 149.
    return end && TWCOMPARESERIAL(pool.nextSerial, *end) == SerialOrder::Less &&
           TWCOMPARESERIAL(pool.serialBase, pool.nextSerial) != SerialOrder::Greater;
}

bool SerialsOverlap(const PoolRecord& pool, std::span<const PoolRecord> pools)
{
    return std::ranges::any_of(pools, [&](const PoolRecord& other) {
        if (other.name == pool.name)
            return false;
        switch (TWCOMPARESERIAL(other.serialBase, pool.serialBase)) {
        case SerialOrder::Less: return !EndsBefore(other, pool);
        case SerialOrder::Greater: return !EndsBefore(pool, other);
        default: return true;
        }
    });
}

} // namespace twdlgs3
