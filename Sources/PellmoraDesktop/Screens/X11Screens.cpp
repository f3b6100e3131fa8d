#include <PellmoraDesktop/Screens/X11Screens.h>

#include <PellmoraDesktop/X11/X11ActiveWindow.h>
#include <PellmoraFoundation/Defaults.h>

#include <QGuiApplication>
#include <QScreen>

namespace Pellmora {
namespace {

/// FNV-1a, because the id is stored and `qHash` may change with Qt.
std::uint32_t identifierOf(const QString& outputName)
{
    std::uint32_t hash = 2166136261U;
    for (const char byte : outputName.toUtf8())
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
    return std::max(hash, 1U);
}

Screen describe(const QScreen& screen)
{
    const QRectF frame = screen.geometry();
    const QRectF belowMenuBar = frame.adjusted(0, Screen::menuBarHeight, 0, 0);
    const QRectF free = belowMenuBar.intersected(screen.availableGeometry());
    return {.id = identifierOf(screen.name()),
            .name = screen.name(),
            .frame = frame,
            .visibleFrame = free.isEmpty() ? belowMenuBar : free,
            .scale = screen.devicePixelRatio()};
}

} // namespace

X11Screens::X11Screens(X11Connection& x11, const X11ActiveWindow& activeWindow, const Defaults& defaults)
    : m_x11(x11)
    , m_activeWindow(activeWindow)
    , m_notchWidth(defaults.number(u"NotchWidth"_s).value_or(0))
{
    for (const QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &X11Screens::watch);
    for (const auto signal :
         {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved, &QGuiApplication::primaryScreenChanged})
        connect(qGuiApp, signal, this, &X11Screens::refreshScreens);

    connect(&m_activeWindow, &X11ActiveWindow::replaced, this, &X11Screens::refreshActiveSpace);
    connect(&m_activeWindow, &X11ActiveWindow::changed, this, &X11Screens::refreshActiveSpace);
    m_x11.onRootChange("_NET_CURRENT_DESKTOP", this, [this] { refreshActiveSpace(); });

    refreshScreens();
    refreshActiveSpace();
}

void X11Screens::watch(const QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &X11Screens::refreshScreens);
    connect(screen, &QScreen::availableGeometryChanged, this, &X11Screens::refreshScreens);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &X11Screens::refreshScreens);
}

void X11Screens::refreshScreens()
{
    QList<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(describe(*screen));
    if (!screens.isEmpty() && m_notchWidth > 0)
        screens.first().notchWidth = std::min(m_notchWidth, screens.first().frame.width() / 2);
    setScreens(std::move(screens));
}

void X11Screens::refreshActiveSpace()
{
    const auto screen = m_activeWindow.center().and_then([this](QPointF center) { return at(center); });
    setActiveScreen(screen ? screen->id : 0);
    setActiveSpace({.workspace = m_x11.value(m_x11.root(), "_NET_CURRENT_DESKTOP").value_or(0),
                    .isFullScreen = m_activeWindow.isFullScreen()});
}

} // namespace Pellmora
