/*
 * Runs a write under a file size limit of 0 in a child process and expects EFBIG, not death by
 * signal.
 */
#include "platform/desktop/termination.h"

#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

TEST(Termination, AFileSizeLimitFailsTheWriteAndEndsNoProgram)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // As a program started under "ulimit -f 0".
    const auto writeBeyondTheLimit = [] {
        // The default action of SIGXFSZ ends the process, so success shows that
        // `QuitOnTerminationSignals` replaced it.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit none{0, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &none);
        desktop::QuitOnTerminationSignals();
        QTemporaryFile file;
        const bool failed = file.open() && ::write(file.handle(), "x", 1) < 0 && errno == EFBIG;
        std::_Exit(failed ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(writeBeyondTheLimit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
