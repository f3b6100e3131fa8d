/*
 * Prepares the process before tests run and then runs them. The isolated environment has to exist
 * before the Qt application, which reads the platform variable as it is constructed.
 */
#include <Support/Foundation/TestEnvironment.h>

#include <Support/Foundation/Paths.h>

#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Pellmora::Testing {

IsolatedEnvironment::IsolatedEnvironment()
{
    const QByteArray home = QFile::encodeName(m_home.path());
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home);
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "DISPLAY",
                             "WAYLAND_DISPLAY", "LANGUAGE", "PELLMORA_LANGUAGE"})
        qunsetenv(name);
    // Set and not cleared, because D-Bus clients fall back to default addresses when these are
    // missing.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        qputenv(name, "unix:path=" + home + "/no-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

void moveToPrivateDesktop(char** argv)
{
    if (qEnvironmentVariableIsSet("PELLMORA_PRIVATE_DESKTOP"))
        return;
    QByteArray script = QFile::encodeName(sourcePath(QStringLiteral("Scripts/desktop")));
    std::vector<char*> command{script.data()};
    // Copies argv with its closing null, which execv needs too. The script thus gets this
    // program's path as its first argument.
    while (command.back())
        command.push_back(*argv++);
    ::execv(command.front(), command.data());
    // Reached only if execv fails, since on success it does not return.
    qFatal("Cannot run %s", script.constData());
}

int runTests()
{
    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer.
    static QtMessageHandler standardHandler = nullptr;
    standardHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtCriticalMsg && qstrcmp(context.category, "pellmora.tasks") == 0)
                ADD_FAILURE() << text.toStdString();
            else
                standardHandler(type, context, text);
        });
    return RUN_ALL_TESTS();
}

} // namespace Pellmora::Testing
