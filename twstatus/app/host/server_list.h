#pragma once

// The product servers and directory trees that the workstation can see, and how it stands with each.

#include "twsnapin/network/servers/engine_state.h"

namespace twstatus {

// The host-server dialog sorts by the numbers of these three.
enum class ServerKind { ProductServer = 1, Tree = 2 };
enum class ProductState { Running = 1, Paused = 2, NotLoggedIn = 3, Unknown = 9 };
enum class LoginState { LoggedIn = 1, LoggedOut = 9 };

struct CJSServerEntry {
    static constexpr int kDirectoryVersion = 400;

    /// A tree's is padded with blanks.
    std::string name;
    ServerKind kind = ServerKind::ProductServer;
    ProductState state = ProductState::Unknown;
    LoginState login = LoginState::LoggedOut;
    /// 312 for NetWare 3.12; 0 when it cannot be read.
    int version = 0;

    bool IsServer() const { return kind == ServerKind::ProductServer; }
    bool IsLoggedIn() const { return login == LoginState::LoggedIn; }
};

class CJSServerList {
public:
    const std::vector<CJSServerEntry>& Entries() const { return entries_; }
    /// Null when there is none. Case counts.
    const CJSServerEntry* Find(std::string_view name, ServerKind kind) const;

    /// Product servers only.
    int CountWithKnownState() const;
    int CountLoggedIn() const;

    /// Reads the whole list anew.
    void RefreshServerList();
    /// Reads one entry anew. Null when there is no such entry.
    const CJSServerEntry* UpdateServerEntry(std::string_view name, ServerKind kind);

private:
    void ClearServerList() { entries_.clear(); }
    void AddServerEntry(CJSServerEntry entry) { entries_.push_back(std::move(entry)); }
    void SetServerState(std::string_view name, ProductState state);
    void AddTrees();

    std::vector<CJSServerEntry> entries_;
};

/// False also without a connection to the server.
bool SetProductState(std::string_view server, twnet::EngineState state);

/// Whether the server belongs to the tree, in whatever case that is written.
bool IsServerInTree(std::string_view server, std::string_view tree);

} // namespace twstatus
