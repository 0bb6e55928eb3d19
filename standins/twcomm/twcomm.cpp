/*
 * Answers the agent calls from the list of simulated workstations. Reach looks the workstation up
 * afresh in every call that needs it, so a change there shows at the next call. The block itself
 * keeps only the names, the credentials and the list being read. A list is opened, read entry by
 * entry and closed.
 */
#include "standins/twcomm/twcomm.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/netware/network_database.h"
#include "standins/workstations/workstations.h"

namespace twcomm {
namespace {

using workstations::Agent;
using workstations::Workstation;

// Finds the workstation by the block's name, ignoring case; the block's network address plays no
// part.
std::optional<Workstation> Reach(const AgentRequestBlock& block)
{
    for (const Workstation& each : workstations::AllWorkstations()) {
        if (each.reachable && each.agent != Agent::None && base::EqualsIgnoringCase(each.name, block.name))
            return each;
    }
    return std::nullopt;
}

// An agent without a user of its own takes anyone, whatever the credentials.
bool Admits(const Workstation& workstation, const AgentCredentials& credentials)
{
    return workstation.agentUser.empty() ||
           workstations::AcceptsLogin(workstation.address, credentials.user, credentials.password);
}

} // namespace

void UAINITREQUEST(AgentRequestBlock& block, std::string_view networkAddress, std::string_view name)
{
    // Replaces the whole block, so credentials must be set after this call and an open list is
    // lost.
    block = {.name = std::string(name), .networkAddress = std::string(networkAddress)};
}

bool UAISIPRUNNING()
{
    return !base::InjectedFault("UAISIPRUNNING") && nw::HasNetwork();
}

bool UAISAGENTDETECTED(const AgentRequestBlock& block)
{
    const auto workstation = Reach(block);
    return workstation && workstation->agent == Agent::Advertised;
}

bool UACONNECTAGENT(const AgentRequestBlock& block)
{
    return Reach(block).has_value();
}

bool UAISAGENTREADY(const AgentRequestBlock& block)
{
    const auto workstation = Reach(block);
    return workstation && Admits(*workstation, block.credentials);
}

bool UAOPENLIST(AgentRequestBlock& block, std::string_view path, ListKind kind)
{
    // Comes before the checks, so a failed call leaves no entries of an earlier list behind.
    UACLOSELIST(block);
    const auto workstation = Reach(block);
    if (!workstation || !Admits(*workstation, block.credentials))
        return false;
    for (const workstations::Entry& entry : workstations::List(workstation->address, path)) {
        // Keeps an entry when both sides agree: directories for Directories, all else for Files. A
        // directory DATA is stored as "/DATA".
        if (entry.isDirectory == (kind == ListKind::Directories))
            block.entries.push_back(entry.isDirectory ? '/' + entry.name : entry.name);
    }
    return true;
}

std::optional<std::string> UANEXTLISTENTRY(AgentRequestBlock& block)
{
    // Once the list is used up, every further call gives nothing until another list is opened.
    return block.next < block.entries.size() ? std::optional(block.entries[block.next++]) : std::nullopt;
}

void UACLOSELIST(AgentRequestBlock& block)
{
    block.entries.clear();
    block.next = 0;
}

} // namespace twcomm
