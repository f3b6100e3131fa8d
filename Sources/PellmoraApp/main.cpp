/*
 * Sets up the process, claims the application's name on the session bus, and then hands over to
 * `AppDelegate` and the event loop. Failures travel as `Error` exceptions from `run` to `main`,
 * which prints them and returns a failure exit code.
 */
#include <PellmoraApp/Shell/AppDelegate.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraDesktop/Session/SessionLoss.h>
#include <PellmoraDesktop/Session/SingleInstance.h>
#include <PellmoraPlatform/Feedback/CrashHandler.h>
#include <PellmoraPlatform/Feedback/CrashReports.h>
#include <PellmoraViews/Design/ApplicationIcon.h>

#include <QApplication>
#include <QIcon>

#include <cstdio>

using namespace Pellmora;

namespace {

int run(int argc, char** argv)
{
    SessionLoss::prepareProcess();
    // Comes before `QApplication`, whose constructor aborts the process when no display can be
    // reached, leaving `main` nothing to catch.
    Desktop::requireDisplay();
    const QApplication application(argc, argv);
    CrashHandler::install(CrashReports::directory(), Bundle::main().shortVersion().value_or(u"dev"_s));
    QApplication::setApplicationName(u"Pellmora"_s);
    QApplication::setDesktopFileName(ProductIdentifiers::application);
    QApplication::setWindowIcon(QIcon(applicationIconFile()));
    // The app goes on running without an open window.
    QApplication::setQuitOnLastWindowClosed(false);
    Desktop::requireSessionBus();

    SingleInstance instance(QDBusConnection::sessionBus(), ProductIdentifiers::application);
    switch (instance.claim()) {
    case SingleInstance::Claim::granted: break;
    // Another instance takes over, so ending here counts as success.
    case SingleInstance::Claim::handedOff: return EXIT_SUCCESS;
    case SingleInstance::Claim::failed: throw DesktopUnavailableError(u"the session bus refuses Pellmora its name"_s);
    }

    // Declared last, so it is destroyed before `instance` and `application`.
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, &AppDelegate::reopen);
    delegate.launch();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const Error& error) {
        std::fprintf(stderr, "pellmora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
