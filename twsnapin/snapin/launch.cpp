#include "twsnapin/snapin/launch.h"

#include "platform/desktop/launch.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/dos/profile.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/delay.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/snapin/exports.h"
#include "twsnapin/snapin/messages.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/path_forms.h"

namespace twsnapin {
namespace {

using twnet::kUncPrefix;
using twnet::TracePrintf;

constexpr std::string_view kIniFile = "NWADMIN.INI";
constexpr std::string_view kSection = "TARNWELL";
constexpr std::size_t kLongestCommand = 255;

/// Why a program does not start.
enum StartError {
    kNoMemory = 8,
    kOtherSystem = 12,
    kUnknownType = 14,
    kSingleInstance = 16,
    kBadLibrary = 20,
};

Text StartErrorText(int result)
{
    switch (result) {
    case desktop::kFileNotFound: return Text::ProgramNotFound;
    case desktop::kPathNotFound: return Text::NoManagerPath;
    case kNoMemory: return Text::OutOfMemory;
    case desktop::kBadExecutable:
    case kOtherSystem:
    case kUnknownType: return Text::BadProgram;
    case kSingleInstance: return Text::AlreadyRunning;
    case kBadLibrary: return Text::BadLibrary;
    default: return Text::LaunchError;
    }
}

/// Takes the text before the next backslash, and the backslash, off the path. Empty when there is no backslash.
std::optional<std::string> TakeLevel(std::string_view& path)
{
    const std::size_t end = path.find('\\');
    if (end == path.npos)
        return std::nullopt;
    const std::string level(path.substr(0, end));
    path.remove_prefix(end + 1);
    return level;
}

/// What has become of a program's path.
struct Reached {
    std::string program;
    /// 0 when none was mapped for it.
    int mappedDrive = 0;
    std::optional<Text> refusal;
};

/// Makes the program's drive the current one. A UNC path that ends too early stays as it is.
Reached GoToDrive(const std::string& program)
{
    if (!program.starts_with(kUncPrefix)) {
        dos::SetCurrentDrive(dos::DriveNumber(program[0]));
        return {program};
    }
    std::string_view rest = std::string_view(program).substr(kUncPrefix.size());
    const auto server = TakeLevel(rest);
    if (server && !twnet::NWSERVERLOGGEDINBYNAME(*server)) {
        TracePrintf("TWSNAPIN.DLL , LaunchTWCommonProc .Server Name invalid %s\n", *server);
        return {.refusal = Text::NotLoggedIn};
    }
    const auto volume = TakeLevel(rest);
    if (!volume)
        return {program};
    if (rest.starts_with('\\'))
        rest.remove_prefix(1);

    const std::string volumePath = base::Format("%s/%s:", *server, *volume);
    TracePrintf("TWSNAPIN.DLL , LaunchTWCommonProc .Doing AutoMap Path, %s\n", volumePath);
    const auto mapped = twnet::NWAUTOMAPPATH(volumePath);
    if (!mapped)
        return {.refusal = Text::DriveNotMapped};
    const std::string root = base::ToUpper(mapped->path);
    dos::SetCurrentDrive(mapped->drive);
    TracePrintf("TWSNAPIN.DLL , LaunchTWCommonProc .AutoMap Path result, %s\n", root);
    return {root + std::string(rest), mapped->drive};
}

/// The waits keep the drive and the directory in place while the program loads.
void StartAndWait(const desktop::Launch& launch)
{
    const int result = desktop::Start(launch);
    const base::IniFile ini = dos::Profile(kIniFile);
    const base::Milliseconds amount(ini.GetInt(kSection, "ExecutionDelayAmount", 0));
    const auto wait = [&] {
        if (ini.GetInt(kSection, "ExecutionDelay", 0) != 0)
            twnet::DelayWithMessages(amount);
    };
    wait();
    if (result < desktop::kFirstSuccess)
        ShowSnapinError(StartErrorText(result), result);
    wait();
}

} // namespace

std::string ManagerCommand(int number)
{
    return dos::Profile(kIniFile).GetString(kSection, base::Format("MANAGER%d", number)).substr(0, kLongestCommand);
}

std::int16_t LaunchTWCommonProc(int number)
{
    desktop::Launch launch = desktop::ParseCommandLine(base::ToUpper(ManagerCommand(number)));
    if (launch.program.empty())
        return static_cast<std::int16_t>(ShowSnapinError(Text::NoManagerPath));
    const int savedDrive = dos::CurrentDrive();
    const std::string savedDirectory = dos::CurrentDirectory();
    TracePrintf("TWSNAPIN.DLL , LaunchTWCommonProc .Current Drive %c, Current dir %s\n", dos::DriveLetter(savedDrive),
                savedDirectory);

    const Reached reached = GoToDrive(launch.program);
    if (reached.refusal)
        return static_cast<std::int16_t>(ShowSnapinError(*reached.refusal));
    launch.program = reached.program;
    if (const std::size_t last = launch.program.rfind('\\'); last != std::string::npos) {
        dos::ChangeDirectory(launch.program.substr(0, last + 1));
        TracePrintf("TWSNAPIN.DLL , LaunchTWCommonProc .Changed to dir %s\n", launch.program);
    }
    StartAndWait(launch);

    dos::SetCurrentDrive(savedDrive);
    const dos::Code restored = dos::ChangeDirectory(savedDirectory);
    // Not NWDELETEMAPPEDDRIVE: that returns to where the last mapping began, which may have been another launch's.
    const dos::Code unmapped = reached.mappedDrive != 0 ? dos::DeleteDriveBase(reached.mappedDrive) : dos::kOk;
    return (restored.Failed() ? restored : unmapped).Signed();
}

} // namespace twsnapin

std::int16_t LAUNCHTWPROC1()
{
    return twsnapin::LaunchTWCommonProc(1);
}

std::int16_t LAUNCHTWPROC2()
{
    return twsnapin::LaunchTWCommonProc(2);
}

std::int16_t LAUNCHTWPROC3()
{
    return twsnapin::LaunchTWCommonProc(3);
}

std::int16_t LAUNCHTWPROC4()
{
    return twsnapin::LaunchTWCommonProc(4);
}

std::int16_t LAUNCHTWPROC5()
{
    return twsnapin::LaunchTWCommonProc(5);
}

std::int16_t LAUNCHTWPROC6()
{
    return twsnapin::LaunchTWCommonProc(6);
}

std::int16_t LAUNCHTWPROC7()
{
    return twsnapin::LaunchTWCommonProc(7);
}

std::int16_t LAUNCHTWPROC8()
{
    return twsnapin::LaunchTWCommonProc(8);
}

std::int16_t LAUNCHTWPROC9()
{
    return twsnapin::LaunchTWCommonProc(9);
}

std::int16_t LAUNCHTWPROC10()
{
    return twsnapin::LaunchTWCommonProc(10);
}
