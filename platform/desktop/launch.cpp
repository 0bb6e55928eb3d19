#include "platform/desktop/launch.h"

#include "platform/base/faults.h"
#include "platform/base/locations.h"
#include "platform/base/text.h"

#include <QProcess>

namespace desktop {
namespace {

std::function<int(const Launch&)> launchInterceptor;

int StartProcess(const Launch& launch)
{
    const auto file = base::FindProgram(launch.program);
    if (!file)
        return kFileNotFound;
    QStringList arguments;
    for (const std::string& argument : launch.arguments)
        arguments << base::ToQString(argument);
    return QProcess::startDetached(QString::fromStdString(*file), arguments) ? kStarted : kBadExecutable;
}

} // namespace

Launch ParseCommandLine(std::string_view commandLine)
{
    Launch launch;
    for (const QString& word : QProcess::splitCommand(base::ToQString(commandLine))) {
        if (launch.program.empty())
            launch.program = base::ToBytes(word);
        else
            launch.arguments.push_back(base::ToBytes(word));
    }
    return launch;
}

int WinExec(std::string_view commandLine)
{
    return Start(ParseCommandLine(commandLine));
}

int Start(const Launch& launch)
{
    if (const auto code = base::InjectedFault("WinExec"))
        return *code;
    return launchInterceptor ? launchInterceptor(launch) : StartProcess(launch);
}

void InterceptLaunches(std::function<int(const Launch&)> interceptor)
{
    launchInterceptor = std::move(interceptor);
}

} // namespace desktop
