#include <QApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char** argv)
{
    // Tests are headless, and the same in every time zone. None may touch the user's own site.
    QTemporaryFile screen;
    screen.open();
    screen.write(R"({"screens": [{"name": "test", "width": 1280, "height": 900}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("TARNWELL_SITE", "/nonexistent");
    // Nor the user's sockets and what the servers keep in memory: those of a test's site go with the test.
    const QTemporaryDir runtime("/tmp/tw-XXXXXX");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("TZ", "UTC");
    tzset();

    // The offscreen platform warns about every window call that it has no use for.
    static const QtMessageHandler next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
                next(type, context, message);
        });

    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
