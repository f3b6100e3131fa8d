#include <PellmoraDesktop/MenuBar/View/BarWindows.h>

#include <PellmoraDesktop/MenuBar/View/BarWindow.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <QGuiApplication>

#include <array>
#include <cmath>
#include <span>

namespace Pellmora {

namespace {

/// However often the model changes, it is painted at most once in this time.
constexpr std::chrono::milliseconds frameInterval{8};
/// A busy icon is an animation: faces that change in place wait for each other for up to this long.
constexpr std::chrono::milliseconds faceFrameInterval{33};

constexpr std::uint32_t everyWorkspace = 0xFFFF'FFFF;

/// Goes through Qt's own connection, so that it arrives between the window's creation and its mapping.
void setValues(WId window, xcb_atom_t property, std::span<const std::uint32_t> values,
               xcb_atom_t type = XCB_ATOM_CARDINAL)
{
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window), property, type, 32,
                            std::uint32_t(values.size()), values.data());
    }
}

/// A strut is measured from the top of all screens, so it would take the whole of a screen above.
bool hasScreenAbove(const QRectF& frame, const std::vector<BarScreen>& screens)
{
    const QRectF above(frame.left(), 0, frame.width(), frame.top());
    return std::ranges::any_of(screens, [&](const BarScreen& screen) { return screen.frame.intersects(above); });
}

/// Qt scales a screen's size but not its origin, which is therefore in pixels already.
std::array<std::uint32_t, 12> strutFor(const QRectF& frame, double scale)
{
    const auto pixels = [](double value) { return std::uint32_t(std::lround(std::max(value, 0.0))); };
    enum Field { top = 2, topStartX = 8, topEndX = 9 };

    std::array<std::uint32_t, 12> strut{};
    strut[top] = pixels(frame.top() + StatusBar::thickness * scale);
    strut[topStartX] = pixels(frame.left());
    strut[topEndX] = pixels(frame.left() + frame.width() * scale - 1);
    return strut;
}

} // namespace

BarWindows::BarWindows(MenuBar& bar, const DesktopTheme& theme, X11Connection& x11)
    : m_bar(bar)
    , m_theme(theme)
    , m_x11(x11)
    , m_pointer(bar)
{
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, &BarWindows::refresh);

    const auto allChanged = [this] {
        m_allChanged = true;
        scheduleFrame(frameInterval);
    };
    connect(&bar, &MenuBar::changed, this, allChanged);
    connect(&m_pointer, &BarPointer::changed, this, allChanged);
    connect(&bar, &MenuBar::faceChanged, this, [this](const StatusItem* item) {
        m_changedFaces.insert(item);
        scheduleFrame(faceFrameInterval);
    });
    refresh();
}

BarWindows::~BarWindows() = default;

/// A change that comes long after the last frame is painted in this turn of the event loop, with whatever else this
/// turn changes, and without a wake-up of its own.
void BarWindows::scheduleFrame(std::chrono::milliseconds interval)
{
    const std::chrono::milliseconds since(m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : interval.count());
    const auto wait = std::max(interval - since, std::chrono::milliseconds(0));
    if (!m_nextFrame.isActive() || m_nextFrame.remainingTimeAsDuration() > wait)
        m_nextFrame.start(wait);
}

void BarWindows::refresh()
{
    m_sinceFrame.start();
    const auto faces = std::exchange(m_changedFaces, {});
    if (!std::exchange(m_allChanged, false)) {
        for (const auto& window : m_windows)
            window->repaintFaces(faces);
        return;
    }

    std::vector<Shape> shapes;
    for (const BarScreen& screen : m_bar.screens())
        shapes.push_back({screen.id, screen.frame, screen.scale, m_bar.background().look().translucent});

    if (shapes != m_shapes) {
        // The old windows outlive the opening of the new ones, so that maximised windows do not jump.
        const auto oldWindows = std::exchange(m_windows, {});
        m_shapes = std::move(shapes);
        for (const Shape& shape : m_shapes)
            openWindow(shape);
    }
    for (const auto& window : m_windows)
        window->refresh();
}

void BarWindows::openWindow(const Shape& shape)
{
    auto window = std::make_unique<BarWindow>(m_bar, m_pointer, m_theme, shape.screenID);
    // Qt's attribute for this has no effect, and an ordinary window would be placed below the bar that it replaces.
    setValues(window->winId(), m_x11.atom("_NET_WM_WINDOW_TYPE"), std::array{m_x11.atom("_NET_WM_WINDOW_TYPE_DOCK")},
              XCB_ATOM_ATOM);
    setValues(window->winId(), m_x11.atom("_NET_WM_DESKTOP"), std::array{everyWorkspace});
    if (!hasScreenAbove(shape.frame, m_bar.screens())) {
        const auto strut = strutFor(shape.frame, shape.scale);
        setValues(window->winId(), m_x11.atom("_NET_WM_STRUT_PARTIAL"), strut);
        setValues(window->winId(), m_x11.atom("_NET_WM_STRUT"), std::span(strut).first(4));
    }
    window->show();
    m_windows.push_back(std::move(window));
}

} // namespace Pellmora
