#include "twsnapin/network/servers/service_detection.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/directory/search.h"
#include "twsnapin/network/per_site.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/network/queues/default_queue.h"
#include "twsnapin/network/servers/connection_walks.h"

#include <deque>

namespace twnet {
namespace {

namespace ds = nw::ds;

constexpr int kContextsPerTree = 5;

int Number(std::string_view key)
{
    return TWGETTWINIVALUE(kDetectionSection, key, 0);
}

template <class... Numbers>
std::string Setting(std::string_view keyPattern, Numbers... numbers)
{
    return TWGETTWINISTRING(kDetectionSection, base::Format(keyPattern, numbers...));
}

/// Takes a workstation without a directory login from tree to tree, and back to where it was.
class TreeSwitch {
public:
    TreeSwitch()
        : first_(TWGetNextConnection(0, kDirectoryConnections).value_or(AttachedServer{})),
          firstWasPrimary_(first_.connection == nw::GetPrimaryConnectionID().ValueOr(0)),
          firstTree_(ds::GetPreferredTree().ValueOr("")),
          current_(first_.connection)
    {
    }

    bool TurnTo(std::string_view server)
    {
        const nw::Attachment attachment = nw::AttachToFileServer(server);
        if (!attachment.IsAttached())
            return false;
        const auto tree = ds::GetTreeName(attachment.connection);
        const nw::Connection previous = std::exchange(current_, attachment.connection);
        // A login through the bindery would be lost with its connection.
        if (previous != 0 && previous != current_ && !NWSERVERLOGGEDINBYCONNID(previous))
            ds::FreeConnectionSlot(previous);
        return tree && ds::SetPreferredTree(*tree).Ok();
    }

    void Restore() const
    {
        if (first_.connection != 0) {
            const nw::Attachment attachment = nw::AttachToFileServer(first_.name);
            if (attachment.IsAttached() && firstWasPrimary_)
                nw::SetPrimaryConnectionID(attachment.connection);
        }
        if (!firstTree_.empty())
            ds::SetPreferredTree(firstTree_);
    }

private:
    AttachedServer first_;
    bool firstWasPrimary_;
    std::string firstTree_;
    nw::Connection current_;
};

class Detection {
public:
    std::optional<std::string> Next()
    {
        if (pending_.empty() && !finished_)
            SearchOn();
        if (pending_.empty())
            return std::nullopt;
        std::string server = std::move(pending_.front());
        pending_.pop_front();
        return server;
    }

    void Finish()
    {
        finished_ = true;
        if (switch_)
            std::exchange(switch_, std::nullopt)->Restore();
    }

private:
    void SearchOn()
    {
        if (!ownTree_ && !switch_)
            ownTree_ = TWGetCurDSTree();
        const int total = Number("TotalDSTreesToBeSearched");
        if (total == 0)
            SearchNameContext();
        while (pending_.empty() && tree_ < total)
            SearchTree(++tree_);
        if (pending_.empty() || total == 0)
            Finish();
    }

    void SearchNameContext()
    {
        const auto context = TWNWDSInit(ContextKind::Default);
        if (!Failed(context, " TWDetectDSServiceInTree : TWNWDSInit failed . Single Tree \n"))
            Search(ownTree_.value_or(""), context->NameContext());
    }

    void SearchTree(int number)
    {
        const std::string tree = Setting("DSTree%d", number);
        if (ownTree_ ? !base::StartsWithIgnoringCase(*ownTree_, tree) : !Enter(tree, Setting("DSServer%d", number)))
            return;
        for (int each = 1; each <= kContextsPerTree && pending_.empty(); ++each) {
            if (const std::string context = Setting("DSTree%dSearchContext%d", number, each); !context.empty())
                Search(tree, context);
        }
    }

    bool Enter(std::string_view tree, std::string_view server)
    {
        if (!switch_)
            switch_.emplace();
        if (switch_->TurnTo(server))
            return true;
        TracePrintf(" TWDetectDSServiceInTree :Could not attach to DSServer %s, DS Tree %s\n", server, tree);
        return false;
    }

    void Search(std::string_view tree, std::string_view context)
    {
        const int mode = Number("DSSubTreeSearchMode");
        const auto scope = mode != 0 ? ds::Scope::Subtree : ds::Scope::OneLevel;
        for (const std::string& queue : TWENUMDSOBJINCONTEXT(context, scope, kQueueClass).names) {
            if (queue.size() > kQueuePrefix.size())
                pending_.push_back(queue.substr(kQueuePrefix.size()));
        }
        if (pending_.empty()) {
            TracePrintf(
                " TWDetectDSServiceInTree :Did not find any TW -Service in DS Tree %s,Context %s, SearchMode =%d\n",
                tree, context, mode);
        }
    }

    std::deque<std::string> pending_;
    /// The number of the configured tree that was searched last.
    int tree_ = 0;
    bool finished_ = false;
    /// The tree of the directory login, if there is one: no other can be searched then.
    std::optional<std::string> ownTree_;
    std::optional<TreeSwitch> switch_;
};

PerSite<Detection> detection;

} // namespace

std::optional<std::string> TWDETECTDSSERVICEINTREE()
{
    if (Number("DSServiceDetection") == 0 || !NWDSISCONTEXT())
        return std::nullopt;
    return detection->Next();
}

std::optional<std::string> TWGETNEXTTWSERVICEINDSTREE()
{
    auto server = TWDETECTDSSERVICEINTREE();
    while (server && NWSERVERLOGGEDINBYNAME(*server))
        server = TWDETECTDSSERVICEINTREE();
    return server;
}

void RestartServiceDetection()
{
    std::exchange(*detection, {}).Finish();
}

} // namespace twnet
