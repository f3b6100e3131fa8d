/*
 * Sizes a view to its content and places it at a point or beside an anchor. All placing goes
 * through place(), which fits the view, finds its position, and then sets the window's geometry
 * and shape. It runs again when the view's implicit size or the desktop theme changes, so
 * m_topLeft and m_anchor outlast the call that set them. Positions mean the view's corner; the
 * window reaches margin() further on each side.
 */
#include <PellmoraViews/ViewPanel.h>

#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraViews/Items/Bubble.h>
#include <PellmoraViews/ViewEngine.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace Pellmora {

namespace {

constexpr int shadowRoom = 36;
constexpr int screenInset = 6;
constexpr int anchorGap = 2;

Bubble* bubbleOf(const QQuickItem& root)
{
    // Null if the view has no such property; applyShape() then uses a plain rectangle.
    return root.property("bubble").value<Bubble*>();
}

QRect usableAreaAround(const QRect& anchor)
{
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return area.adjusted(screenInset, 0, -screenInset, 0);
}

} // namespace

ViewPanel::ViewPanel(ViewEngine& engine, const View& view, PanelOptions options)
    : ViewHost(engine)
    , m_panel(window(), engine.theme(), options)
{
    quickWindow().setColor(Qt::transparent);
    load(view);
    fit();

    // Queued, so that place() does not run again from inside the layout pass that it started
    // itself. The context is m_panel, which goes before the base class and its view, so no late
    // call finds this object half destroyed.
    connect(&root(), &QQuickItem::implicitWidthChanged, &m_panel, [this] { place(); }, Qt::QueuedConnection);
    connect(&root(), &QQuickItem::implicitHeightChanged, &m_panel, [this] { place(); }, Qt::QueuedConnection);
    connect(&engine.theme(), &DesktopTheme::changed, &m_panel, [this] {
        Q_EMIT marginChanged();
        place();
    });
}

int ViewPanel::margin() const
{
    return engine().theme().hasCompositor() ? shadowRoom : 0;
}

QSize ViewPanel::size()
{
    fit();
    return frame().size();
}

QRect ViewPanel::frame() const
{
    return {m_topLeft, root().size().toSize()};
}

void ViewPanel::present(QPoint topLeft)
{
    m_topLeft = topLeft;
    // Otherwise a later place() would move the panel back to its old anchor.
    m_anchor.reset();
    place();
    window().setVisible(true);
}

void ViewPanel::presentBeside(const QRect& anchor)
{
    m_anchor = anchor;
    place();
    window().setVisible(true);
}

void ViewPanel::fit()
{
    // The width comes first, because text wraps to it; the second settling then finds the matching
    // height.
    root().setWidth(settledSize().width());
    root().setSize(settledSize());
}

void ViewPanel::place()
{
    fit();
    if (m_anchor)
        placeBeside(*m_anchor);
    root().setPosition(QPoint(margin(), margin()));
    // With a margin of 36, a view of 200 by 100 at (100, 100) gets a window of 272 by 172 at (64,
    // 64).
    window().setGeometry(frame().marginsAdded(QMargins() + margin()));
    applyShape();
}

void ViewPanel::placeBeside(const QRect& anchor)
{
    const QRect area = usableAreaAround(anchor);
    const QSize size = frame().size();
    const int middle = anchor.x() + anchor.width() / 2;
    const int below = anchor.y() + anchor.height() + anchorGap;
    const int above = anchor.y() - anchorGap - size.height();
    // Goes above only if it does not fit below and does fit above; if neither fits, it stays
    // below.
    const bool goesAbove = below + size.height() > area.y() + area.height() && above >= area.y();

    const int rightmost = area.x() + area.width() - size.width();
    // The left edge is applied last, so it wins when the panel is wider than the area.
    m_topLeft = {std::max(area.x(), std::min(middle - size.width() / 2, rightmost)), goesAbove ? above : below};
    root().setProperty("arrowAtBottom", goesAbove);
    // Measured from the view's left edge, so the arrow keeps to the anchor's middle even when the
    // panel was pushed sideways.
    root().setProperty("arrowOffset", middle - m_topLeft.x());
}

void ViewPanel::applyShape()
{
    QPainterPath shape;
    if (const Bubble* bubble = bubbleOf(root()))
        shape = bubble->outline();
    else
        shape.addRect(root().boundingRect());
    // The outline is in the view's coordinates and the shape in the window's, so the view's
    // position must be set before this.
    m_panel.setShape(shape.translated(root().position()));
}

} // namespace Pellmora
