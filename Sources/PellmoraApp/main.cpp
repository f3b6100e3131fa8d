#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/InterfaceLanguage.h>
#include <PellmoraDesktop/Desktop.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Defaults.h>

#include <QApplication>
#include <QLocale>

#include <cstdio>

using namespace Pellmora;

namespace {

/// The session's own conventions, unless they are of another language than the interface.
QLocale clockLocale()
{
    const auto language =
        InterfaceLanguage::current() == InterfaceLanguage::chinese ? QLocale::Chinese : QLocale::English;
    return QLocale::system().language() == language ? QLocale::system() : QLocale(language);
}

int run(int argc, char** argv)
{
    Desktop::requireDisplay();
    const QApplication application(argc, argv);
    QApplication::setApplicationName(u"Pellmora"_s);
    QApplication::setDesktopFileName(ProductIdentifiers::application);
    QApplication::setQuitOnLastWindowClosed(false);
    Desktop::requireSessionBus();

    SystemClock clock;
    UserDefaults defaults(ProductIdentifiers::application);
    Desktop desktop(clock, defaults);
    desktop.setLocale(clockLocale());
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const DesktopUnavailableError& error) {
        std::fprintf(stderr, "pellmora: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
