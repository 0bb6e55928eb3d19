#pragma once

// TWCORE's sessions for browsing another workstation's drives.

#include <cstdint>
#include <string>
#include <vector>

namespace twcore {

// Why a session was not opened.
inline constexpr int kUnknownWorkstation = 1;
inline constexpr int kWorkstationUnreachable = 2;

struct RemoteSession {
    /// Empty unless the session is open.
    std::string address;
    /// What the workstation shows its user as the visitor's name.
    std::string name;
};

enum class FindMode { Drives = 0, Directory = 2 };

struct RemoteEntry {
    static constexpr std::uint8_t kDirectory = 0x10;

    std::uint8_t attributes = 0;
    /// A drive is named by its root: "C:\".
    std::string name;
};

struct RemoteFindRecord {
    RemoteEntry entry;
    /// Those still to come, last first.
    std::vector<RemoteEntry> pending;
};

/// 0, or the error.
int TWOPENREMOTESESSION(std::string_view address, std::string_view name, RemoteSession& session);
void TWCLOSEREMOTESESSION(RemoteSession& session);

// Each is true when it has stored an entry.
bool TWFINDFIRSTREMOTE(const RemoteSession& session, FindMode mode, std::string_view path, RemoteFindRecord& record);
bool TWFINDNEXTREMOTE(RemoteFindRecord& record);

} // namespace twcore
