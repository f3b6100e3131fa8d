/*
 * Takes a window out of the window manager's hands and does the manager's work for it over X11:
 * stacking by level, lending the keyboard and cutting the shape. Showing the window queues a step
 * that raises it and takes the keyboard; hiding it gives the keyboard back. The shape is applied
 * again whenever the outline, the mouse setting, the screen or the theme changes, and at each
 * showing. Without an X11 connection, stacking and shaping are skipped.
 */
#include <PellmoraDesktop/Windows/PanelWindow.h>

#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <xcb/shape.h>

namespace Pellmora {
namespace {

// Kept on the window itself, so that `levelOf` can read it without knowing the panel object.
constexpr auto levelProperty = "pellmoraWindowLevel";

/// Qt's own connection, on which requests stay in order with the showing of windows. Null without a display.
xcb_connection_t* qtConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer, so the result reflects the requests sent earlier on this
// connection.
xcb_window_t focusedWindow(xcb_connection_t* xcb)
{
    const XcbPointer<xcb_get_input_focus_reply_t> answer(
        xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
    return answer ? answer->focus : XCB_WINDOW_NONE;
}

/// False when the window is gone or hidden.
bool focus(xcb_connection_t* xcb, xcb_window_t window)
{
    // The checked form makes a refusal come back here, not as an event later. `POINTER_ROOT` is
    // where the focus falls if this window later disappears.
    const auto request = xcb_set_input_focus_checked(xcb, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    return !XcbPointer<xcb_generic_error_t>(xcb_request_check(xcb, request));
}

/// The pixels whose centres are inside. A polygon of whole points would cut round corners off askew.
QRegion pixelsOf(const QPainterPath& shape, double scale)
{
    // Scaled before it is rasterised, as the server counts device pixels: at a scale of 1.5, a
    // side of 10 becomes 15.
    const QPainterPath outline = QTransform::fromScale(scale, scale).map(shape);
    const QRect bounds = outline.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QBitmap mask(bounds.size());
    mask.clear();
    // The outline is moved to the bitmap's origin and the region moved back. The temporary painter
    // ends with this statement, before the mask is read.
    QPainter(&mask).fillPath(outline.translated(-bounds.topLeft()), Qt::color1);
    return QRegion(mask).translated(bounds.topLeft());
}

/// The pixels wholly inside. Without a compositor, a pixel that the outline only grazes would show its smoothed edge
/// against black rather than against what lies beneath, so the window is cut to these.
QRegion wholePixelsOf(const QPainterPath& shape, double scale)
{
    const QPainterPath outline = QTransform::fromScale(scale, scale).map(shape);
    const QRect bounds = outline.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline.translated(-bounds.topLeft()), Qt::black);
    painter.end();

    // Row by row, the runs of wholly covered pixels.
    std::vector<QRect> runs;
    // With bounds starting at 10, a line of 0, 120, 255, 255, 255, 90 gives one run at 12 that is
    // 3 wide: the first pass skips to index 2, the second stops at 5.
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width();) {
            const int start = x;
            while (x < coverage.width() && line[x] == 255)
                ++x;
            if (x > start)
                runs.emplace_back(bounds.x() + start, bounds.y() + y, x - start, 1);
            while (x < coverage.width() && line[x] != 255)
                ++x;
        }
    }
    QRegion region;
    // `setRects` needs rectangles that do not overlap, sorted by row and then from left to right,
    // which is how the loop makes them.
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

/// Without a region, the shape is the whole window.
void reshape(xcb_connection_t* xcb, xcb_window_t window, xcb_shape_sk_t kind, const std::optional<QRegion>& region)
{
    // No region and an empty one are opposites: the first restores the whole window, the second
    // leaves nothing of it.
    if (!region) {
        xcb_shape_mask(xcb, XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_PIXMAP_NONE);
        return;
    }
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rectangle : *region)
        rectangles.emplace_back(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height());
    xcb_shape_rectangles(xcb, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, rectangles.size(),
                         rectangles.data());
}

} // namespace

PanelWindow::PanelWindow(QWindow& window, const DesktopTheme& theme, PanelOptions options)
    : m_window(window)
    , m_theme(theme)
    , m_options(options)
{
    QSurfaceFormat format = m_window.requestedFormat();
    format.setAlphaBufferSize(8);
    m_window.setFormat(format);
    // The window manager neither stacks nor focuses a window that bypasses it, so this class does
    // both. Flags and format count when the native window is created, hence before the first
    // showing.
    m_window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint);
    m_window.setProperty(levelProperty, m_options.level);
    m_window.installEventFilter(this);

    connect(&m_window, &QWindow::visibleChanged, this, &PanelWindow::visibilityChanged);
    connect(&m_window, &QWindow::screenChanged, this, &PanelWindow::applyShape);
    connect(&m_theme, &DesktopTheme::changed, this, &PanelWindow::applyShape);
}

void PanelWindow::setShape(const QPainterPath& shape)
{
    // The first shape always differs from the absent one, so it is always applied.
    if (std::exchange(m_shape, shape) != shape)
        applyShape();
}

void PanelWindow::setIgnoresMouse(bool ignores)
{
    if (std::exchange(m_options.ignoresMouse, ignores) != ignores)
        applyShape();
}

void PanelWindow::takeKeyboard()
{
    if (!m_window.isVisible())
        return;
    xcb_connection_t* xcb = qtConnection();
    if (!xcb)
        return m_window.requestActivate();
    // Read before the focus moves. If the panel has the keyboard already, the earlier lender is
    // kept, or the panel would end up returning the keyboard to itself.
    const xcb_window_t lender = focusedWindow(xcb);
    if (lender == m_window.winId())
        return Q_EMIT keyboardTaken();
    if (focus(xcb, m_window.winId())) {
        m_keyboardLender = lender;
        Q_EMIT keyboardTaken();
    }
}

void PanelWindow::returnKeyboard()
{
    // If the user has turned to another window meanwhile, the keyboard stays there.
    const auto lender = std::exchange(m_keyboardLender, std::nullopt);
    xcb_connection_t* xcb = qtConnection();
    // A lender exists only if the keyboard was taken over this connection, so `xcb` is not null
    // past the first test. Taking the value out makes a second return, as when hiding follows
    // closing, do nothing. If the lender is gone, the focus goes to whatever is under the pointer.
    if (lender && focusedWindow(xcb) == m_window.winId() && !focus(xcb, *lender))
        focus(xcb, XCB_INPUT_FOCUS_POINTER_ROOT);
}

int PanelWindow::levelOf(const QWindow& window)
{
    if (const QVariant level = window.property(levelProperty); level.isValid())
        return level.toInt();
    const bool popsUp = window.type() == Qt::Popup || window.type() == Qt::ToolTip;
    return popsUp ? WindowLevel::popUpMenu : WindowLevel::normal;
}

bool PanelWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        applyShape();
    else if (event->type() == QEvent::Close)
        returnKeyboard();
    else if (event->type() == QEvent::MouseButtonPress && m_options.takesKeyboard)
        takeKeyboard();
    else if (event->type() == QEvent::FocusIn)
        m_wasFocused = true;

    // Qt reports a loss of focus a tenth of a second late, when the panel may have been closed and opened again.
    return event->type() == QEvent::FocusOut && awaitsKeyboard();
}

// True while the panel is shown but has had no `FocusIn` yet, and either has not borrowed the
// keyboard or holds it according to the server. A `FocusOut` in that state stems from an earlier
// showing, and the event filter swallows it.
bool PanelWindow::awaitsKeyboard() const
{
    xcb_connection_t* xcb = qtConnection();
    return xcb && m_options.takesKeyboard && m_window.isVisible() && !m_wasFocused
           && (!m_keyboardLender || focusedWindow(xcb) == m_window.winId());
}

void PanelWindow::visibilityChanged(bool visible)
{
    if (!visible)
        return returnKeyboard();
    m_wasFocused = false;

    // Qt announces the change before it maps the window.
    const auto finishShowing = [this] {
        raiseToLevel();
        if (m_options.takesKeyboard)
            takeKeyboard();
    };
    // Queued until control is back in the event loop, because the server refuses the focus to an
    // unmapped window. If the window is hidden again by then, `takeKeyboard` does nothing.
    QMetaObject::invokeMethod(this, finishShowing, Qt::QueuedConnection);
}

void PanelWindow::raiseToLevel()
{
    if (!qtConnection())
        return;
    QWindowList inFront = QGuiApplication::topLevelWindows();
    // Keeps this window and the visible ones above its level. Raised from low to high, a panel at
    // 3 ends up below a strip at 25 and a menu at 101, but in front of others at 3, which are not
    // raised.
    inFront.removeIf([this](const QWindow* other) {
        return !other->isVisible() || (other != &m_window && levelOf(*other) <= m_options.level);
    });
    std::ranges::stable_sort(inFront, {}, [](const QWindow* window) { return levelOf(*window); });
    for (QWindow* window : std::as_const(inFront))
        window->raise();
}

void PanelWindow::applyShape()
{
    xcb_connection_t* xcb = qtConnection();
    // Asking for `winId()` without a native window would create one too early. The `Show` event
    // brings another call.
    if (!xcb || !m_window.handle())
        return;
    const double scale = m_window.devicePixelRatio();
    // The input shape follows pixel centres. The visible outline is cut only without a compositor,
    // as translucency does the work otherwise.
    const auto drawn = m_shape.transform([scale](const QPainterPath& shape) { return pixelsOf(shape, scale); });
    const auto whole =
        m_theme.hasCompositor() || !m_shape ? std::nullopt : std::optional(wholePixelsOf(*m_shape, scale));
    reshape(xcb, m_window.winId(), XCB_SHAPE_SK_BOUNDING, whole);
    // An empty region lets every click through; without a shape, the whole window takes them.
    reshape(xcb, m_window.winId(), XCB_SHAPE_SK_INPUT, m_options.ignoresMouse ? QRegion() : drawn);
    // The requests would otherwise wait in the connection's buffer until something else sent them.
    xcb_flush(xcb);
}

} // namespace Pellmora

#include "moc_PanelWindow.cpp"
