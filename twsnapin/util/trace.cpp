#include "twsnapin/util/trace.h"

#include "platform/base/clock.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "twsnapin/util/module.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/serial_port.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>

namespace twnet {
namespace {

constexpr std::string_view kSection = "TRACE";
constexpr std::size_t kLongestLine = 255;
constexpr std::size_t kLongestMessage = kLongestLine - std::string_view("[hh:mm:ss] \r\n").size();
constexpr std::size_t kLongestDump = 256;
constexpr std::size_t kLongestMode = 63;

struct Settings {
    bool on = false;
    /// While the first is 0 every level passes. Those not configured are 0, which lets level 0 pass.
    std::array<int, 5> levels{};
    bool toFile = false;
    bool toDebugger = false;
    bool toPort = false;
    std::string traceFile;
    std::string settingsFile;
    std::string portMode;
};

Settings settings;

bool Passes(int level)
{
    return settings.on && (settings.levels[0] == 0 || std::ranges::count(settings.levels, level) > 0);
}

void OutputDebugString(std::string_view text)
{
    std::fputs(base::ToQString(text).toLocal8Bit().constData(), stderr);
}

/// One unbuffered write in append mode, so that the lines of several programs interleave whole.
dos::Code Append(std::string text)
{
    const auto path = dos::Resolve(settings.traceFile, dos::Access::Write);
    if (!path)
        return path.Error();
    QFile file(*path);
    const auto mode = QIODevice::Append | QIODevice::Unbuffered;
    if (file.open(mode | QIODevice::NewOnly))
        text.insert(0, base::Format("INI file %s\r\n", settings.settingsFile) +
                           base::Format("Pgm Dir = %s\r\n", settings.traceFile));
    else if (std::error_code error; !is_regular_file(*path, error) || !file.open(mode))
        return dos::kAccessDenied;
    return file.write(text.data(), std::ssize(text)) == std::ssize(text) ? dos::kOk : dos::kWriteFault;
}

void WriteToFile(const std::string& text)
{
    if (const dos::Code code = Append(text); code.Failed())
        OutputDebugString(base::Format("Open File Failed %d \n", code.Signed()));
}

std::string Dump(base::ByteView bytes, std::string_view bytePattern)
{
    std::string dump = "Trace : ";
    for (const std::uint8_t byte : bytes.first(std::min(bytes.size(), kLongestDump)))
        dump += base::Format(bytePattern, byte);
    return dump;
}

bool DebugIfTracing(const std::string& iniFile, std::string_view message)
{
    if (dos::Profile(iniFile).GetInt(kSection, "trace", 0) == 0)
        return false;
    OutputDebugString(std::string(message.substr(0, kLongestLine)) + "\n");
    return true;
}

std::string ExistingOr(const std::string& path, const std::string& otherwise)
{
    return dos::Exists(path) ? path : otherwise;
}

} // namespace

bool TWSETTRACEFILE()
{
    settings.settingsFile = ExistingOr(TWGETPRODUCTINI(), "TRACE.INI");
    const base::IniFile ini = dos::Profile(settings.settingsFile);
    const auto number = [&](std::string_view key) { return ini.GetInt(kSection, key, 0); };

    settings.toDebugger = number("DBWin") != 0;
    if (settings.toDebugger) {
        OutputDebugString("\n\n--------------------------------------\n");
        OutputDebugString("DBWin turned on.\n");
    }
    settings.on = number("trace") != 0;
    if (!settings.on)
        return false;
    if (settings.toDebugger)
        OutputDebugString("trace turned on\n");

    settings.levels = {number("Level1"), number("Level2"), number("Level3"), number("Level4"), number("Level5")};
    if (settings.levels[0] == 0)
        settings.levels[0] = number("Level");

    settings.toFile = number("File") != 0;
    if (settings.toFile)
        OutputDebugString("File turnd on\n");
    settings.traceFile = ExistingOr(base::Format("%s\\trace", TWGETPRODUCTDIR()), "C:\\TRACE");

    settings.toPort = number("Comm") != 0;
    if (settings.toPort) {
        OutputDebugString("COMM port debugging turned on.\n");
        settings.portMode = ini.GetString(kSection, "Mode", "COM1:9600,N,8,1").substr(0, kLongestMode);
        OutputDebugString("  MODE=" + settings.portMode + "\n");
    }

    if (settings.toDebugger) {
        OutputDebugString("INI file set to " + settings.settingsFile + "\n");
        OutputDebugString("PGM Dir set to " + settings.traceFile + "\n");
        OutputDebugString(
            base::Format("Windows version %d.%d\n", kWindowsVersion.majorVersion, kWindowsVersion.minorVersion));
        OutputDebugString(base::Format("Base OS version %d.%d\n", kDosVersion.majorVersion, kDosVersion.minorVersion));
    }
    if (settings.toFile)
        TraceMessage(0, " --------------------- Begin Manager Log ---------------");
    return true;
}

void TWSETLOGFILE(std::optional<std::string_view> path, bool debugger)
{
    if (path)
        settings.traceFile = *path;
    settings.toDebugger = debugger;
    settings.levels = {};
    settings.on = settings.toFile = true;
}

void ResetTrace()
{
    settings = {};
}

bool TraceMessage(int level, std::string_view message)
{
    if (!Passes(level))
        return false;
    const std::string line =
        base::Format("[%s] %s\r\n", base::Now().toString("HH:mm:ss"), message.substr(0, kLongestMessage));
    if (settings.toFile)
        WriteToFile(line);
    if (settings.toDebugger)
        OutputDebugString(line);
    if (settings.toPort)
        SendToPort(settings.portMode, line);
    return true;
}

bool _TWTRACEHEX(int level, base::ByteView bytes)
{
    if (!Passes(level))
        return false;
    if (settings.toFile)
        WriteToFile(Dump(bytes, "%02x ") + "\r\n");
    if (settings.toDebugger)
        OutputDebugString(Dump(bytes, "%x ") + "\n");
    return true;
}

bool _TRACEHEX(int level, base::ByteView bytes)
{
    if (!Passes(level))
        return false;
    if (!settings.toFile)
        OutputDebugString("File not on\n");
    _TWTRACEHEX(level, bytes);
    if (!settings.toDebugger)
        OutputDebugString("DBWin not on\n");
    return true;
}

bool _TWOUTPUTDEBUGSTRING(std::string_view message)
{
    return DebugIfTracing(TWGETPRODUCTINI(), message);
}

bool _OUTPUTDEBUGSTRING2(std::string_view message)
{
    return DebugIfTracing(NWGETTWFILEINI(), message);
}

} // namespace twnet
