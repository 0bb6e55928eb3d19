/*
 * Opens sessions on simulated workstations and lists their drives and directories. A search takes
 * the complete listing at its first call and then hands it out from the record, so later steps
 * need no session and do not see later changes.
 */
#include "standins/twcore/remote_session.h"

#include "standins/workstations/workstations.h"

namespace twcore {

int TWOPENREMOTESESSION(std::string_view address, std::string_view name, RemoteSession& session)
{
    const auto all = workstations::AllWorkstations();
    // The address must match exactly, including case.
    const auto found = std::ranges::find(all, address, &workstations::Workstation::address);
    if (found == all.end())
        return kUnknownWorkstation;
    if (!found->reachable)
        return kWorkstationUnreachable;
    // Assigned only on success; after an error the caller's session is as it was.
    session = {found->address, std::string(name)};
    return 0;
}

void TWCLOSEREMOTESESSION(RemoteSession& session)
{
    session = {};
}

bool TWFINDFIRSTREMOTE(const RemoteSession& session, FindMode mode, std::string_view path, RemoteFindRecord& record)
{
    record = {};
    const bool drives = mode == FindMode::Drives;
    // Drives are what the listing at the empty path gives, so the caller's path is ignored. A
    // two-character name such as "C:" becomes "C:\".
    for (const workstations::Entry& entry : workstations::List(session.address, drives ? "" : path)) {
        const bool hasLetter = drives && entry.name.size() == 2;
        record.pending.push_back(
            {entry.isDirectory ? RemoteEntry::kDirectory : std::uint8_t{}, hasLetter ? entry.name + '\\' : entry.name});
    }
    // Reversed so that the next entry can be popped cheaply from the back.
    std::ranges::reverse(record.pending);
    return TWFINDNEXTREMOTE(record);
}

bool TWFINDNEXTREMOTE(RemoteFindRecord& record)
{
    // At the end the last entry found stays in the record.
    if (record.pending.empty())
        return false;
    record.entry = std::move(record.pending.back());
    record.pending.pop_back();
    return true;
}

} // namespace twcore
