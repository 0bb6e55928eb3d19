#include "platform/dos/profile.h"
#include "standins/demo/demo.h"
#include "testing/core/site_test.h"

#include <QProcess>
#include <QThread>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Program {
    const char* name;
    QStringList arguments;
    /// Whether it listens on a socket once it runs.
    bool listens;
    int signal;
};

/// Each of the suite's programs, as the system ends it.
const Program kPrograms[] = {
    {"unitdesk", {"-d"}, true, SIGTERM}, {"twstatus", {}, true, SIGINT},  {"twcovrt6", {}, false, SIGTERM},
    {"navigate", {}, true, SIGINT},      {"halcue", {}, true, SIGTERM},   {"helpview", {}, true, SIGTERM},
    {"tarnwell", {}, true, SIGINT},      {"nwadmin", {}, false, SIGTERM},
};

/// The demo site, and a directory of sockets of its own.
class Termination : public twtest::SiteTest {
protected:
    Termination() { demo::BuildSite(); }

    std::vector<std::string> Sockets() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(runtime_.path().toStdString(), error)) {
            if (entry.is_socket())
                names.push_back(entry.path().filename());
        }
        return names;
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        return environment;
    }

private:
    QTemporaryDir runtime_;
};

/// Whether the process has a handler for the signal, from what Linux says of it.
bool Catches(qint64 process, int signal)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

TEST_F(Termination, ASignalEndsEachProgramAsItsOwnExitDoes)
{
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QString::fromStdString(base::FindProgram(program.name).value()), program.arguments);
        ASSERT_TRUE(process.waitForStarted());
        const auto ready = [&] {
            return Catches(process.processId(), program.signal) && (!program.listens || !Sockets().empty());
        };
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;
             !ready() && process.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline;)
            QThread::msleep(50);
        EXPECT_TRUE(ready());
        // Let it come to its event loop.
        QThread::msleep(500);

        ::kill(static_cast<pid_t>(process.processId()), program.signal);
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), EXIT_SUCCESS);
        EXPECT_THAT(Sockets(), testing::IsEmpty());
    }
    EXPECT_NE(dos::Profile("C:\\TARNWELL\\TWSTATUS.INI").GetInt("Settings", "PrevStat", -1), -1)
        << "the job status frame saves its place as it goes";
}

} // namespace
