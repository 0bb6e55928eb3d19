#include "twsnapin/snapin/browsers.h"

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/state.h"

namespace twsnapin {
namespace {

bool Browse(decltype(nwa::NWALaunchDSBrowser) launch, QWidget* owner, std::uint16_t flags, nwa::BrowserProc* procedure,
            std::string_view failure)
{
    SnapinState& state = State();
    state.chosen = false;
    const std::string start = state.context.substr(state.context.starts_with('.') ? 1 : 0);
    if (const nwa::Status status = launch(owner, start, flags, procedure))
        twnet::TracePrintf(failure, status);
    return state.chosen;
}

/// Asks for items of the class and accepts any of them. Gives the item's name when the message tells of a choice.
std::optional<std::string> Answer(std::string_view className, nwa::BrowserMessage message, std::uint16_t* answer,
                                  void* data)
{
    if (message == nwa::BrowserMessage::Verify && answer)
        *answer = 1;
    if (message == nwa::BrowserMessage::Filter && data)
        base::CopyText({static_cast<char*>(data), nwa::kClassNameSize}, className);
    if (message != nwa::BrowserMessage::Chosen || !data)
        return std::nullopt;
    const auto& name = static_cast<const nwa::BrowserItem*>(data)->name;
    return std::string(name.begin(), std::ranges::find(name, '\0'));
}

} // namespace

bool OnFSBrowserLaunch(QWidget* owner, std::uint16_t flags)
{
    return Browse(nwa::NWALaunchFSBrowser, owner, flags, FSBROWSERPROC, "OnFSBrowserLaunch: Return value is %d\n");
}

bool OnDSQObjBrowserLaunch(QWidget* owner)
{
    return Browse(nwa::NWALaunchDSBrowser, owner, nwa::kBrowseOneItem, DSQBROWSERPROC,
                  "OnDSQObjBrowserLaunch: Return value is %d\n");
}

} // namespace twsnapin

using namespace twsnapin;

std::int16_t FSBROWSERPROC(std::uint16_t, std::uint16_t, nwa::BrowserMessage message, std::uint16_t* answer, void* data)
{
    if (const auto path = Answer(nwa::kDirectoryClass, message, answer, data)) {
        SnapinState& state = State();
        const std::size_t colon = path->find(':');
        state.browsedVolume = colon == path->npos ? *path : path->substr(0, colon + 1);
        state.browsedPath = path->substr(state.browsedVolume.size());
        state.chosen = true;
    }
    return 0;
}

std::int16_t DSQBROWSERPROC(std::uint16_t, std::uint16_t, nwa::BrowserMessage message, std::uint16_t* answer,
                            void* data)
{
    if (const auto queue = Answer(twnet::kQueueClass, message, answer, data)) {
        State().browsedQueue = *queue;
        State().chosen |= !queue->empty();
    }
    return 0;
}
