/*
 * Checks the trace exports from the settings in an INI file to the bytes that reach a file,
 * standard error or a serial port. Each test writes its settings, has them read again through
 * Start, traces a few lines and looks at the output. Ports are played by host files in the site's
 * workstation directory: a pseudo-terminal in one test, a pipe in another.
 */
#include "platform/dos/files.h"
#include "twsnapin/exports/tests/utilities_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using testing::EndsWith;

class Trace : public twtest::UtilitiesTest {
protected:
    // The settings take effect only when they are read, so the INI has to be written before the
    // call.
    static int Start(const std::string& keys)
    {
        site::AddLocalFile("C:\\WINDOWS\\TRACE.INI", "[TRACE]\n" + keys);
        return TWSETTRACEFILE();
    }

    // The fallback "none" tells a file that was never made from an empty one.
    static std::string File(std::string_view path = "C:\\TRACE") { return dos::ReadFile(path).ValueOr("none"); }
    static base::HostPath Port(std::string_view name) { return base::SiteDirectory() / "workstation" / name; }

    static std::string DebuggerOutput(const std::function<void()>& act)
    {
        testing::internal::CaptureStderr();
        act();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(Trace, WritesNothingWhileOff)
{
    EXPECT_EQ(Start("trace=0\nFile=1\n"), 0);
    EXPECT_EQ(_TWTRACEFILE(0, "line"), 0);
    EXPECT_EQ(_TWTRACEHEX(0, 1, "x"), 0);
    EXPECT_EQ(File(), "none");
}

TEST_F(Trace, AppendsTheLevelsThatPassAfterOneHeader)
{
    EXPECT_EQ(Start("trace=1\nFile=1\nLevel=3\n"), 1);
    EXPECT_EQ(_TWTRACEFILE(8, "filtered"), 0);
    // Without l a number is cut to 16 bits, so -1 prints as ffff. The unknown %n is copied as it
    // stands.
    EXPECT_EQ(_TWTRACEFILE(3, "%s %d %x %lX %n%c", "text", -5, -1, 0xABCDEF01L, '!'), 1);
    // The argument's own "%d" must come out untouched, which shows that a formatted message is not
    // formatted again.
    _TRACEFILE(0, "%s", "100%d");
    _TWTRACEHEX(0, 2, "\x01\xAB");
    EXPECT_EQ(File(), "INI file TRACE.INI\r\nPgm Dir = C:\\TRACE\r\n"
                      "[10:00:00]  --------------------- Begin Manager Log ---------------\r\n"
                      "[10:00:00] text -5 ffff ABCDEF01 %n!\r\n"
                      "[10:00:00] 100%d\r\n"
                      "Trace : 01 ab \r\n");
}

TEST_F(Trace, PrefersTheModuleIniAndATraceFileBesideIt)
{
    site::AddLocalFile("C:\\TARNWELL\\TRACE", "");
    Start("trace=1\n");
    EXPECT_EQ(_TWOUTPUTDEBUGSTRING(0, "unseen"), 0);
    site::AddLocalFile("C:\\TARNWELL\\Tarnwell Queue Server", "[TRACE]\ntrace=1\nFile=1\n");
    // TRACE.INI now says off, yet lines are written, because the module INI has the section and is
    // preferred.
    Start("trace=0\n");
    EXPECT_THAT(File("C:\\TARNWELL\\TRACE"), testing::StartsWith("[10:00:00]  ---"));
    EXPECT_EQ(DebuggerOutput([] {
                  _TWOUTPUTDEBUGSTRING(0, "seen %d", 1);
                  _OUTPUTDEBUGSTRING2(0, "unseen");
                  _TRACEHEX(0, 1, "x");
              }),
              "seen 1\nDBWin not on\n");
}

TEST_F(Trace, AHostsLogTakesEveryLevelAndBoundsItsLines)
{
    Start("trace=1\nLevel1=3\n");
    TWSETLOGFILE("C:\\HOST.LOG", 0);
    // A null path must leave C:\HOST.LOG in use, or the next line would not arrive there.
    TWSETLOGFILE(nullptr, 0);
    // The stamp and its space take 11 characters, so 242 more and the line end make 255 bytes.
    _TWTRACEFILE(8, "%s", std::string(1000, 'x').c_str());
    EXPECT_THAT(File("C:\\HOST.LOG"), EndsWith("\n[10:00:00] " + std::string(242, 'x') + "\r\n"));

    // The file cannot be opened. The flag 1 sends output to the debugger as well, where both the
    // failure and the line appear, and the call still returns 1.
    TWSETLOGFILE("Q:\\HOST.LOG", 1);
    EXPECT_EQ(DebuggerOutput([] { EXPECT_EQ(_TWTRACEHEX(0, 2, "\x01\xAB"), 1); }),
              "Open File Failed 15 \nTrace : 1 ab \n");
}

TEST_F(Trace, SendsOnThePortThatTheModeNames)
{
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_EQ(::unlockpt(terminal), 0);
    std::filesystem::create_symlink(::ptsname(terminal), Port("COM2"));
    Start("trace=1\nComm=1\nMode=com2:19200,N,8,2\n");
    _TWTRACEFILE(0, "hello");

    std::string received;
    // Reading the master side fails on Linux once the other side has been closed, and that ends
    // the loop.
    for (char character; ::read(terminal, &character, 1) == 1;)
        received += character;
    EXPECT_EQ(received, "[10:00:00] hello\r\n");
    termios line{};
    ::tcgetattr(terminal, &line);
    EXPECT_EQ(::cfgetospeed(&line), speed_t{B19200});
    EXPECT_TRUE(line.c_cflag & CSTOPB);
    ::close(terminal);
}

TEST_F(Trace, NeverHangsOnAPortThatNobodyReads)
{
    // Opening a pipe for writing normally waits for a reader, so the test finishes only if the
    // trace does not wait.
    ASSERT_EQ(::mkfifo(Port("COM1").c_str(), 0600), 0);
    Start("trace=1\nComm=1\n");
    EXPECT_EQ(_TWTRACEFILE(0, "lost"), 1);
}

} // namespace
