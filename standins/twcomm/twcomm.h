#pragma once

// TWCOMM, which talks to the agents that run on other workstations.

#include <optional>
#include <string>
#include <vector>

namespace twcomm {

struct AgentCredentials {
    std::string user;
    std::string password;
};

/// Stands for one agent in every call. Only `credentials` is the caller's to change.
struct AgentRequestBlock {
    AgentCredentials credentials;

    std::string name;
    std::string networkAddress;
    /// The open list, and how much of it has been read.
    std::vector<std::string> entries;
    std::size_t next = 0;
};

enum class ListKind { Files = 1, Directories = 2 };

void UAINITREQUEST(AgentRequestBlock& block, std::string_view networkAddress, std::string_view name);

/// Whether this workstation's agent transport runs. Fault name: "UAISIPRUNNING".
bool UAISIPRUNNING();
/// Whether the agent has announced itself. One that has not may still take a connection.
bool UAISAGENTDETECTED(const AgentRequestBlock& block);
bool UACONNECTAGENT(const AgentRequestBlock& block);
/// False when it wants a login that the block's credentials do not give.
bool UAISAGENTREADY(const AgentRequestBlock& block);

/// Fails unless the agent is ready. At "/" a workstation with drives lists those as its directories.
bool UAOPENLIST(AgentRequestBlock& block, std::string_view path, ListKind kind);
/// The first entry, then each further one. A directory's name has a separator before it.
std::optional<std::string> UANEXTLISTENTRY(AgentRequestBlock& block);
void UACLOSELIST(AgentRequestBlock& block);

} // namespace twcomm
