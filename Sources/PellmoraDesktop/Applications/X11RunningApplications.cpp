#include <PellmoraDesktop/Applications/X11RunningApplications.h>

#include <PellmoraDesktop/Applications/ProcessIdentity.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/X11/X11ActiveWindow.h>

#include <QGuiApplication>

#include <xcb/res.h>

namespace Pellmora {
namespace {

/// Window managers let a pager move the focus, where they would stop an application from stealing it.
constexpr std::uint32_t requestedByPager = 2;

DesktopApplication describeSelf()
{
    auto application = ProcessIdentity::launchOf(static_cast<std::int32_t>(QCoreApplication::applicationPid()));
    const QString entry = QGuiApplication::desktopFileName();
    application.bundleIdentifier = entry.isEmpty() ? QCoreApplication::applicationName() : entry;
    application.name = QGuiApplication::applicationDisplayName();
    application.iconName = entry;
    return application;
}

QStringList classesOf(X11Connection& x11, xcb_window_t window)
{
    return QString::fromUtf8(x11.bytes(window, "WM_CLASS").replace('\0', '\n')).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

X11RunningApplications::X11RunningApplications(const Sources& sources)
    : RunningApplications(describeSelf())
    , m_sources(sources)
{
    m_sources.x11.onRootChange("_NET_CLIENT_LIST", this, [this] { refreshWindows(); });
    connect(&m_sources.activeWindow, &X11ActiveWindow::replaced, this, &X11RunningApplications::refreshFrontmost);
    refreshWindows();
}

bool X11RunningApplications::activate(std::int32_t processID)
{
    const auto window = topWindowOf(processID);
    if (window) {
        m_sources.x11.sendToWindowManager(*window, "_NET_ACTIVE_WINDOW", {requestedByPager, XCB_CURRENT_TIME});
        if (window == m_sources.activeWindow.id())
            refreshFrontmost();
    } else if (processID == own().processID) {
        comeForwardWithoutWindow();
    }
    return window || processID == own().processID;
}

DesktopApplication X11RunningApplications::describe(std::int32_t processID, const QStringList& windowClasses)
{
    return ProcessIdentity::describe(processID, windowClasses, m_sources.installed);
}

void X11RunningApplications::refreshWindows()
{
    X11Connection& x11 = m_sources.x11;
    const auto windows = x11.values(x11.root(), "_NET_CLIENT_LIST");

    // Arrivals come first, so that an application that swaps its only window does not seem to quit.
    for (const xcb_window_t window : windows) {
        if (m_owners.contains(window))
            continue;
        const std::int32_t owner = m_owners[window] = ownerOf(window);
        if (owner != 0)
            addWindow(owner, classesOf(x11, window));
        if (window == m_sources.activeWindow.id())
            refreshFrontmost();
    }
    for (const xcb_window_t window : m_owners.keys()) {
        if (!windows.contains(window))
            removeWindow(m_owners.take(window));
    }
}

void X11RunningApplications::refreshFrontmost()
{
    const xcb_window_t window = m_sources.activeWindow.id();
    if (window && !m_owners.contains(window))
        return; // The list of windows follows.
    m_returnToWork.reset();
    setFrontmost(m_owners.value(window));
}

/// The keyboard stays where it is, so the window manager has nothing to report when the user clicks that window again.
void X11RunningApplications::comeForwardWithoutWindow()
{
    m_returnToWork = m_sources.events.addTap({InputEventType::leftMouseDown}, [this](const InputEvent& click) {
        const auto screen = m_sources.screens.at(click.location);
        if (click.sourceProcessID == 0 && screen && !screen->menuBarFrame().contains(click.location))
            refreshFrontmost();
    });
    setFrontmost(own().processID);
}

std::int32_t X11RunningApplications::ownerOf(std::uint32_t window) const
{
    X11Connection& x11 = m_sources.x11;
    const auto types = x11.values(window, "_NET_WM_WINDOW_TYPE");
    if (types.contains(x11.atom("_NET_WM_WINDOW_TYPE_DOCK")) || types.contains(x11.atom("_NET_WM_WINDOW_TYPE_DESKTOP")))
        return 0;
    const auto owner = x11.processOf(window).or_else([&] { return x11.value(window, "_NET_WM_PID"); });
    return static_cast<std::int32_t>(owner.value_or(0));
}

std::optional<std::uint32_t> X11RunningApplications::topWindowOf(std::int32_t processID) const
{
    const auto bottomToTop = m_sources.x11.values(m_sources.x11.root(), "_NET_CLIENT_LIST_STACKING");
    const auto top = std::find_if(bottomToTop.rbegin(), bottomToTop.rend(), [&](xcb_window_t window) {
        return processID != 0 && m_owners.value(window) == processID;
    });
    return top == bottomToTop.rend() ? std::nullopt : std::optional(*top);
}

} // namespace Pellmora
