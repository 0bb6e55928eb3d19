#include "twsnapin/util/serial_port.h"

#include "platform/base/locations.h"
#include "platform/base/text.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace twnet {
namespace {

constexpr std::size_t kPortNameLength = 4;
/// Longer than one character takes at the lowest speed.
constexpr std::chrono::milliseconds kPatience{250};

constexpr std::pair<std::string_view, speed_t> kSpeeds[] = {
    {"110", B110},   {"150", B150},   {"300", B300},     {"600", B600},     {"1200", B1200},   {"2400", B2400},
    {"4800", B4800}, {"9600", B9600}, {"19200", B19200}, {"38400", B38400}, {"57600", B57600}, {"115200", B115200},
};

bool IsPortName(std::string_view name)
{
    return name.size() == kPortNameLength && name.starts_with("COM") && name.back() >= '1' && name.back() <= '9';
}

/// "9600,N,8,1". A speed may be shortened to its first two digits.
void ApplyLineSettings(int port, std::string_view settings)
{
    termios line{};
    if (::tcgetattr(port, &line) != 0)
        return;
    const QStringList fields = base::ToQString(settings).remove(u':').remove(u' ').toUpper().split(u',');
    const std::string speed = base::ToBytes(fields.value(0));
    const QString parity = fields.value(1);
    const QString dataBits = fields.value(2);

    ::cfmakeraw(&line);
    for (const auto& [digits, code] : kSpeeds) {
        if (speed.size() >= 2 && digits.starts_with(speed)) {
            ::cfsetspeed(&line, code);
            break;
        }
    }
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    line.c_cflag |= CLOCAL | (dataBits == "5" ? CS5 : dataBits == "6" ? CS6 : dataBits == "7" ? CS7 : CS8);
    if (parity == "E" || parity == "O" || parity == "M" || parity == "S")
        line.c_cflag |= PARENB;
    if (parity == "O" || parity == "M")
        line.c_cflag |= PARODD;
    if (parity == "M" || parity == "S")
        line.c_cflag |= CMSPAR;
    if (fields.value(3) == "2")
        line.c_cflag |= CSTOPB;
    ::tcsetattr(port, TCSANOW, &line);
}

/// Waits on the hardware, so by the real clock, and dispatches no events: a trace line can come from anywhere.
bool AwaitEmptyQueue(int port)
{
    const QDeadlineTimer deadline(kPatience);
    for (int queued = 0; ::ioctl(port, TIOCOUTQ, &queued) == 0 && queued > 0; QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace

void SendToPort(std::string_view mode, std::string_view text)
{
    const std::string name = base::ToUpper(mode.substr(0, kPortNameLength));
    if (!IsPortName(name))
        return;
    const base::HostPath device = base::SiteDirectory() / "workstation" / name;
    const int port = ::open(device.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (port < 0)
        return;
    ApplyLineSettings(port, mode.substr(kPortNameLength));
    for (const char character : text) {
        if (::write(port, &character, 1) != 1 || !AwaitEmptyQueue(port)) {
            // Closing would wait for what is still queued.
            ::tcflush(port, TCOFLUSH);
            break;
        }
    }
    ::close(port);
}

} // namespace twnet
