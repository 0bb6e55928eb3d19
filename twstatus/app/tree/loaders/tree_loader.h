#pragma once

#include "standins/twcore/remote_session.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

/// Finds the children of one item of the network tree, or its top level, and adds them. Each loader returns 0 when it
/// has read nothing, unless it says otherwise.
class TreeLoader {
public:
    /// The section of the product INI that tunes the loaders.
    static constexpr std::string_view kSettings = "Browser";
    /// How many items the tree may hold before a list of files is cut short.
    static constexpr int kDefaultLimit = 8000;

    /// The window's selection record must describe the parent. Null stands for the top level.
    TreeLoader(CTreeDiskWnd& tree, CTreeItem* parent);

    /// Runs the loader that the parent's kind and context call for. When that reads nothing, the result is the number
    /// of children there were already; it is 0 when the owner refuses a login.
    int Expand();

    // Servers, directory trees and agent hosts.
    int ListFileServers();
    int ListProductServers();
    /// At least 1.
    int ListDSTrees();
    int ListDSContainer();
    int ListServerVolumes();
    int ListAgents();
    int ListAgentHosts();
    int ListHostAgents();

    // This workstation, and whatever its file system reaches.
    void AddLocalMachine();
    int ListLocalDrives();
    int ListAllDrives();
    int ListDirectory();

    // Which other workstations there are.
    int ListKnownWorkstations();
    int ListNetworkCategory();
    int ListNetworkWorkstations();
    /// These two give at least 1.
    int ListGroups();
    int ListGroupMembers();
    int ListServerDirectory();
    int ListAgentWorkstations();

    // What the product's database remembers.
    int ListRecentHosts();
    int ListRecentHostAgents();
    int ListDBAgents();
    int ListDBNetworks();
    int ListDBNetworkWorkstations();
    int ListDBGroups();
    int ListDBGroupMembers();
    int ListDBDrives();
    int ListDBDirectories();
    int ListDBFiles();

    // Through a session to the workstation that is the context item, whose kind says how its address is found.
    int ListRemoteDrives() { return ListThroughSession(twcore::FindMode::Drives); }
    int ListRemoteDirectory() { return ListThroughSession(twcore::FindMode::Directory); }
    int ListNamedWorkstationDrives() { return ListThroughSession(twcore::FindMode::Drives); }
    int ListNamedWorkstationDirectory() { return ListThroughSession(twcore::FindMode::Directory); }

    // Through a workstation's agent.
    /// At least 1, unless another listing runs. It lists the files too where they are wanted.
    int ListAgentDirectories();
    int ListAgentFiles();

    static TreePicture PictureOfFile(std::string_view name);

private:
    /// A count; nothing when the expansion is refused.
    using Outcome = std::optional<int>;

    Outcome LoadByKind();
    Outcome LoadByContext();
    Outcome LoadUnderAgent();
    bool IsThisWorkstation(const CTreeItem& item) const;
    /// The owner may remove the parent meanwhile, which counts as a refusal.
    bool AskForLogin();
    bool TellLoggedIn();

    /// False when the item could not be added.
    bool Add(TreeNodeKind kind, TreePicture picture, std::string text, std::unique_ptr<TreeNodeRecord> record = {});
    int AddAll(TreeNodeKind kind, TreePicture picture, const twnet::StringList& texts);
    /// Stops when the tree is full.
    int AddListedFiles(const twnet::StringList& names);

    int ListThroughSession(twcore::FindMode mode);
    twnet::StringList ReadAgentList(twcomm::ListKind kind);

    bool Has(TreeOption option) const { return tree_.HasOption(option); }
    int ParentLine() const { return tree_.RowOf(parent_.get()); }

    CTreeDiskWnd& tree_;
    std::shared_ptr<CTreeItem> parent_;
    /// A copy, since the owner may select something else while it is asked a question.
    TreeSelection at_;
};

} // namespace twstatus
