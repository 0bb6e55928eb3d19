/*
 * Starts the suite's programs against a demo site and ends them with signals, to see that they
 * exit cleanly and leave no sockets behind. Start returns only when a program has its signal
 * handler and, if it listens, a new socket; End sends the signal and waits. The sockets lie in a
 * temporary directory that the programs receive as XDG_RUNTIME_DIR, so those of the user's session
 * stay out of the counts.
 */
#include "platform/base/text.h"
#include "platform/desktop/channel.h"
#include "platform/dos/profile.h"
#include "standins/demo/demo.h"
#include "testing/core/site_test.h"

#include <QProcess>
#include <QThread>

#include <csignal>
#include <ranges>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Program {
    const char* name;
    QStringList arguments;
    /// Whether it listens on a socket once it runs.
    bool listens;
    // Sent to end the program; Start also waits until the program has a handler for it.
    int signal;
};

/// Each of the suite's programs, as the system ends it.
const Program kPrograms[] = {
    {"unitdesk", {"-d"}, true, SIGTERM}, {"twstatus", {}, true, SIGINT},  {"twcovrt6", {}, false, SIGTERM},
    {"navigate", {}, true, SIGINT},      {"halcue", {}, true, SIGTERM},   {"helpview", {}, true, SIGTERM},
    {"tarnwell", {}, true, SIGINT},      {"nwadmin", {}, false, SIGTERM},
};

/// Whether the process has a handler for the signal, from what Linux says of it.
bool Catches(qint64 process, int signal)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The mask is hexadecimal, and signal n has bit n - 1: SIGTERM is 15 and so 0x4000, SIGINT
        // is 2 and so 0x2. The 7 skips the label "SigCgt:".
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

/// The demo site, and a directory of sockets of its own.
class Termination : public twtest::SiteTest {
protected:
    Termination() { demo::BuildSite(); }

    std::vector<std::string> Sockets() const
    {
        std::vector<std::string> names;
        // A runtime directory that cannot be opened yields an empty list instead of an exception.
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(runtime_.path().toStdString(), error)) {
            if (entry.is_socket())
                names.push_back(entry.path().filename());
        }
        return names;
    }

    /// Starts the program and waits until it has come to its event loop, and has a socket if it listens.
    std::unique_ptr<QProcess> Start(const Program& program) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QString::fromStdString(base::FindProgram(program.name).value()), program.arguments);
        EXPECT_TRUE(process->waitForStarted());
        // Sockets that killed programs left are still there, so only a name missing from this list
        // shows that the new program listens.
        const std::vector<std::string> before = Sockets();
        const auto ready = [&] {
            const auto isNew = [&](const std::string& name) { return !std::ranges::count(before, name); };
            // Before its handler is installed, a program would die of the signal's default action,
            // and the tests would see a crash instead of an exit.
            return Catches(process->processId(), program.signal) &&
                   (!program.listens || std::ranges::any_of(Sockets(), isNew));
        };
        // Asks every 50 ms for at most 60 seconds, and gives up early if the program ends. The
        // check after the loop reports either case.
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;
             !ready() && process->state() == QProcess::Running && std::chrono::steady_clock::now() < deadline;)
            QThread::msleep(50);
        EXPECT_TRUE(ready());
        // Let it come to its event loop.
        QThread::msleep(500);
        return process;
    }

    static void End(QProcess& process, int signal)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        EXPECT_TRUE(process.waitForFinished(60'000));
    }

    QTemporaryDir runtime_;
};

TEST_F(Termination, ASignalEndsEachProgramAsItsOwnExitDoes)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const auto process = Start(program);
        End(*process, program.signal);
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), EXIT_SUCCESS);
        // Checked after each program, so a socket left behind is blamed on the right one.
        EXPECT_THAT(Sockets(), testing::IsEmpty());
    }
    // The default of -1 would come back if the key were missing, so any other value shows that
    // twstatus wrote it.
    EXPECT_NE(dos::Profile("C:\\TARNWELL\\TWSTATUS.INI").GetInt("Settings", "PrevStat", -1), -1)
        << "the job status frame saves its place as it goes";
}

TEST_F(Termination, AStartRemovesWhatKilledProgramsOfItsSiteLeft)
{
    // A null value means that the variable was not set, and it is then removed again rather than
    // set to nothing.
    const auto restore = qScopeGuard([runtime = qgetenv("XDG_RUNTIME_DIR")] {
        runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
    });
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    // Stays open to the end of the test: a socket that is still served must survive the clearing.
    const auto live = desktop::Listener::Open("live", {});
    ASSERT_TRUE(live);
    // What a program of another site left when it was killed.
    const std::string elsewhere = desktop::Digest("elsewhere") + ".tape.1";
    sockaddr_un address{.sun_family = AF_UNIX};
    base::CopyText(address.sun_path, (desktop::SocketDirectory() / elsewhere).native());
    // bind creates the socket file and close does not delete it, so a file without a listener
    // remains, as after a kill.
    const int killed = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(killed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(killed);

    std::vector<const Program*> listening;
    for (const Program& program : kPrograms) {
        if (program.listens)
            listening.push_back(&program);
    }
    // SIGKILL cannot be caught, so these four get no chance to remove their sockets.
    for (const Program* program : listening | std::views::take(4)) {
        SCOPED_TRACE(program->name);
        End(*Start(*program), SIGKILL);
    }
    // Two sockets are the test's own, the live one and the one from elsewhere. More than two means
    // that there is something to clear, without counting on all four, as each start may clear what
    // the one before left.
    EXPECT_GT(Sockets().size(), 2u) << "the last that was killed has left its sockets";
    const Program& fifth = *listening.at(4);
    // The fifth ends by its own signal and removes its own sockets, so what is left below shows
    // what its start spared. at(4) throws if kPrograms has fewer than five that listen.
    End(*Start(fifth), fifth.signal);
    EXPECT_THAT(Sockets(), testing::UnorderedElementsAre(elsewhere, testing::EndsWith(".live")));
}

} // namespace
