/*
 * Builds the screen list from Qt's screens and the struts of other programs' panels, and follows
 * the active window and workspace through X11. Changes to the client list, a panel's strut or a Qt
 * screen lead to `refreshScreens`, which builds the whole list anew; changes to the active window
 * or desktop lead to `refreshActiveSpace`. Both pass their results to the setters of `Screens`,
 * which drop what is unchanged, so a needless refresh costs queries but no signals.
 */
#include <PellmoraDesktop/Screens/X11Screens.h>

#include <PellmoraDesktop/X11/X11ActiveWindow.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Defaults.h>

#include <QCoreApplication>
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
    // 0 stands for no screen in `setActiveScreen`, so a hash of 0 becomes 1.
    return std::max(hash, 1U);
}

/// `topStrut` is in pixels.
Screen describe(const QScreen& screen, double topStrut)
{
    const QRectF frame = screen.geometry();
    // A panel that covers half the screen is no panel that the bar could stand below.
    const double menuBarTop = topStrut < frame.height() / 2 ? topStrut / screen.devicePixelRatio() : 0;
    // With a strut of 60 pixels at a ratio of 2, the bar stands 30 points down and this area
    // begins 58 points below the screen's top.
    const QRectF belowMenuBar = frame.adjusted(0, menuBarTop + Screen::menuBarHeight, 0, 0);
    // Empty when panels leave no room below the bar; the visible frame is then all of
    // `belowMenuBar`.
    const QRectF free = belowMenuBar.intersected(screen.availableGeometry());
    return {.id = identifierOf(screen.name()),
            .name = screen.name(),
            .frame = frame,
            .visibleFrame = free.isEmpty() ? belowMenuBar : free,
            .scale = screen.devicePixelRatio(),
            .menuBarTop = menuBarTop};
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
    m_x11.onRootChange("_NET_CLIENT_LIST", this, [this] { refreshDocks(); });
    connect(&m_x11, &X11Connection::eventReceived, this, &X11Screens::handle);

    // Fills the screen list, too, which `refreshActiveSpace` needs to find the screen under the
    // active window.
    refreshDocks();
    refreshActiveSpace();
}

/// Another program's panel along the top keeps its place, and the bar goes below it.
void X11Screens::refreshDocks()
{
    const xcb_atom_t dock = m_x11.atom("_NET_WM_WINDOW_TYPE_DOCK");
    std::set<xcb_window_t> docks;
    for (const std::uint32_t window : m_x11.values(m_x11.root(), "_NET_CLIENT_LIST")) {
        // Our own docks must not count, as the bar gives way only to other programs. A window
        // without a process id passes as another program's.
        if (m_x11.values(window, "_NET_WM_WINDOW_TYPE").contains(dock)
            && m_x11.value(window, "_NET_WM_PID") != static_cast<std::uint32_t>(QCoreApplication::applicationPid()))
            docks.insert(window);
    }
    for (const xcb_window_t window : docks) {
        // Only a newly found panel needs its events selected; `handle` relies on them to hear of
        // strut changes.
        if (!m_docks.contains(window))
            m_x11.selectEvents(window, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
    m_docks = std::move(docks);
    refreshScreens();
}

void X11Screens::handle(const xcb_generic_event_t& event)
{
    const auto* property = X11Connection::as<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
    if (property && m_docks.contains(property->window)
        && (property->atom == m_x11.atom("_NET_WM_STRUT_PARTIAL") || property->atom == m_x11.atom("_NET_WM_STRUT")))
        refreshScreens();
}

namespace {

// Positions in the partial strut's array: its reach from the top, and the first and last column
// which that reach covers.
enum StrutField { top = 2, topStartX = 8, topEndX = 9, partialFields = 12 };

} // namespace

QList<QList<std::uint32_t>> X11Screens::dockStruts()
{
    QList<QList<std::uint32_t>> struts;
    for (const xcb_window_t window : m_docks) {
        auto strut = m_x11.values(window, "_NET_WM_STRUT_PARTIAL");
        if (strut.size() < partialFields) {
            // The older form reaches across all screens.
            strut = m_x11.values(window, "_NET_WM_STRUT");
            if (strut.size() < 4)
                continue;
            // The added fields are 0, so the start is already the left edge and only the end has
            // to be set.
            strut.resize(partialFields);
            strut[topEndX] = std::numeric_limits<std::uint32_t>::max();
        }
        struts.append(std::move(strut));
    }
    return struts;
}

double X11Screens::topStrut(const QScreen& screen, const QList<QList<std::uint32_t>>& struts)
{
    // Qt scales a screen's size but not its origin, which is therefore in pixels already.
    const QRect frame = screen.geometry();
    const double left = frame.left();
    const double right = frame.left() + frame.width() * screen.devicePixelRatio();
    double reach = 0;
    for (const QList<std::uint32_t>& strut : struts) {
        // The end column still belongs to the strut, while `right` is just outside the screen. The
        // strut is measured from the top of the root window: one of 1110 reaches 30 pixels into a
        // screen whose top is at 1080.
        if (strut[top] > 0 && strut[topStartX] < right && strut[topEndX] >= left)
            reach = std::max(reach, strut[top] - double(frame.top()));
    }
    return reach;
}

void X11Screens::watch(const QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &X11Screens::refreshScreens);
    connect(screen, &QScreen::availableGeometryChanged, this, &X11Screens::refreshScreens);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &X11Screens::refreshScreens);
}

void X11Screens::refreshScreens()
{
    const QList<QList<std::uint32_t>> struts = dockStruts();
    QList<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(describe(*screen, topStrut(*screen, struts)));
    // Qt lists the primary screen first. Half its width is the most a notch may take: 2000 on a
    // screen 1500 wide becomes 750.
    if (!screens.isEmpty() && m_notchWidth > 0)
        screens.first().notchWidth = std::min(m_notchWidth, screens.first().frame.width() / 2);
    setScreens(std::move(screens));
}

void X11Screens::refreshActiveSpace()
{
    const auto screen = m_activeWindow.center().and_then([this](QPointF center) { return at(center); });
    // 0 matches no screen, which leaves `focused()` empty and makes `active()` the primary one.
    setActiveScreen(screen ? screen->id : 0);
    setActiveSpace({.workspace = m_x11.value(m_x11.root(), "_NET_CURRENT_DESKTOP").value_or(0),
                    .isFullScreen = m_activeWindow.isFullScreen()});
}

} // namespace Pellmora
