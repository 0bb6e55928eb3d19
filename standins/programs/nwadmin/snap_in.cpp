/*
 * Loads a snap-in library, starts it and sends messages to the classes it has registered. The
 * start runs LIBMAIN, INITSNAPIN and then Load to each class; the destructor runs Unload to each
 * class, SHUTDOWN and then WEP. A set exit_ means that the library was started and has to be
 * ended.
 */
#include "standins/programs/nwadmin/snap_in.h"

#include "platform/ui/message_box.h"
#include "standins/programs/nwadmin/browsers.h"
#include "standins/programs/nwadmin/texts.h"

namespace nwadmin {
namespace {

template <class Function>
Function* ExportOf(const std::optional<base::Library>& library, const char* name)
{
    return library ? library->Resolve<Function>(name) : nullptr;
}

} // namespace

SnapIn::SnapIn(std::string name) : name_(std::move(name))
{
    // Set before any library code runs, so that the callbacks are there during its start.
    registry_.browseDirectory = BrowseDirectory;
    registry_.browseFiles = BrowseFiles;

    const auto library = base::Library::Load(name_ + ".DLL");
    auto* libMain = ExportOf<nwa::LibMainProc>(library, "LIBMAIN");
    auto* init = ExportOf<nwa::InitProc>(library, "INITSNAPIN");
    auto* shutdown = ExportOf<nwa::ShutdownProc>(library, "SHUTDOWN");
    auto* exit = ExportOf<nwa::ExitProc>(library, "WEP");
    // LIBMAIN comes last in the condition, so it runs only when all four exports exist. Its zero
    // counts as a failed load.
    if (!libMain || !init || !shutdown || !exit || libMain(0, 0, 0, "") == 0) {
        ui::MessageBox(nullptr, Say(Text::SnapInMissing, name_), ui::Box::Exclamation);
        return;
    }
    // Kept before INITSNAPIN runs: a failure there is reported, but the library still gets its
    // Load, Unload and shutdown.
    shutdown_ = shutdown;
    exit_ = exit;
    if (const nwa::Status status = init())
        ui::MessageBox(nullptr, Say(Text::SnapInFailed, name_, status), ui::Box::Exclamation);
    Tell(nwa::ObjectMessage::Load);
}

SnapIn::~SnapIn()
{
    if (!exit_)
        return;
    Tell(nwa::ObjectMessage::Unload);
    shutdown_();
    exit_(0);
}

void SnapIn::Tell(nwa::ObjectMessage message)
{
    for (const nwa::RegisteredClass& each : registry_.classes)
        each.procedure(nullptr, message, nullptr, nullptr);
}

} // namespace nwadmin
