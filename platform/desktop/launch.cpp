#include "platform/desktop/launch.h"

#include "platform/base/faults.h"
#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"

#include <QProcess>

namespace desktop {
namespace {

std::function<int(const Launch&)> launchInterceptor;

/// Why a program that is named with a DOS path is not there; empty when it is, and for a bare name.
std::optional<int> MissingProgram(const std::string& program)
{
    const std::size_t directoryEnd = program.find_last_of("\\:");
    if (directoryEnd == program.npos)
        return std::nullopt;
    const bool hasExtension = program.find('.', directoryEnd) != program.npos;
    if (const auto file = dos::GetFileInfo(hasExtension ? program : program + ".EXE"); file && !file->IsDirectory())
        return std::nullopt;
    const auto directory = dos::GetFileInfo(program.substr(0, directoryEnd + 1));
    return directory && directory->IsDirectory() ? kFileNotFound : kPathNotFound;
}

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
    if (const auto code = MissingProgram(launch.program))
        return *code;
    return launchInterceptor ? launchInterceptor(launch) : StartProcess(launch);
}

void InterceptLaunches(std::function<int(const Launch&)> interceptor)
{
    launchInterceptor = std::move(interceptor);
}

} // namespace desktop
