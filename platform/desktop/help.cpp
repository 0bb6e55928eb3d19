#include "platform/desktop/help.h"

#include "platform/base/format.h"
#include "platform/desktop/launch.h"

namespace desktop {
namespace {

std::function<void(const HelpRequest&)> helpInterceptor;

} // namespace

bool WinHelp(const HelpRequest& request)
{
    if (helpInterceptor) {
        helpInterceptor(request);
        return true;
    }
    return WinExec(base::Format("helpview \"%s\" %lu", request.file, request.context)) >= kFirstSuccess;
}

void InterceptHelp(std::function<void(const HelpRequest&)> interceptor)
{
    helpInterceptor = std::move(interceptor);
}

} // namespace desktop
