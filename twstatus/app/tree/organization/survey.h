#pragma once

// Figures about a network tree, and its whole content for the trace.

#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

/// Items that are checked wholly or partly.
int CountCheckedByKind(const CTreeDiskWnd& tree, std::initializer_list<TreeNodeKind> kinds);

struct CheckedCounts {
    int servers = 0;
    int workstations = 0;
    int localRoots = 0;
    int agentHosts = 0;
    int namedWorkstations = 0;
    int agentWorkstations = 0;
    /// In the network that the selection record has as its current name.
    int workstationsOfNetwork = 0;
    /// Servers, directory trees and all other workstations than this one.
    int sources = 0;
};

CheckedCounts CountChecked(CTreeDiskWnd& tree);

/// What there is to check, as the window's server sees it.
struct NetworkCounts {
    int fileServers = 0;
    int networks = 0;
    int groups = 0;
    int agentWorkstations = 0;
    /// In the network that the selection record has as its current server.
    int workstationsOfNetwork = 0;
    int workstations = 0;
};

NetworkCounts CountOnNetwork(CTreeDiskWnd& tree);

/// Writes every item to the trace, and beeps for each volume that has a password. Positions count from 1.
void DumpTree(const CTreeDiskWnd& tree);

} // namespace twstatus
