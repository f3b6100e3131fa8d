/*
 * Sets up a window of fixed size, passes the drawn shape and the keyboard on to `PanelWindow`, and
 * takes the window away with a fade. Removal is one-way: once `m_removing` is set, keyboard
 * requests and further removals are ignored and no press counts as taken.
 */
#include <PellmoraShelf/Panel/ShelfPanelWindow.h>

#include <PellmoraShelf/Panel/ShelfMotion.h>
#include <PellmoraViews/ViewEngine.h>

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace Pellmora {

ShelfPanelWindow::ShelfPanelWindow(ViewEngine& engine, const View& view, const QRect& envelope)
    : ViewHost(engine)
    , m_panel(window(), engine.theme(), {.level = WindowLevel::shelf})
    , m_envelope(envelope)
{
    QWindow& panel = window();
    panel.setFlag(Qt::WindowDoesNotAcceptFocus);
    quickWindow().setColor(Qt::transparent);
    if (QScreen* screen = QGuiApplication::screenAt(envelope.center()))
        panel.setScreen(screen);
    panel.setGeometry(envelope);
    // Equal minimum and maximum sizes pin the window to the envelope.
    panel.setMinimumSize(envelope.size());
    panel.setMaximumSize(envelope.size());
    m_panel.setShape({});

    // Must come before `load`, so that QML naming `ShelfMotion` can resolve it.
    ShelfMotionTable::registerType();
    load(view);
    root().setSize(envelope.size());
    panel.setVisible(true);
}

void ShelfPanelWindow::setShape(const QList<QPainterPath>& pieces)
{
    QPainterPath shape;
    // Under the default odd-even rule, the overlap of two pieces would count as outside the shape.
    shape.setFillRule(Qt::WindingFill);
    for (const QPainterPath& piece : pieces)
        shape.addPath(piece);
    m_shape = shape;
    m_panel.setShape(shape);
}

void ShelfPanelWindow::setAcceptsKeyboard(bool accepts)
{
    if (m_removing || std::exchange(m_acceptsKeyboard, accepts) == accepts)
        return;
    if (accepts)
        m_panel.takeKeyboard();
    else
        m_panel.returnKeyboard();
}

void ShelfPanelWindow::remove()
{
    if (std::exchange(m_removing, true))
        return;
    m_panel.setIgnoresMouse(true);
    // Clearing the flag returns the keyboard just once, and only if the window held it.
    if (std::exchange(m_acceptsKeyboard, false))
        m_panel.returnKeyboard();

    // Fades from whatever opacity the root has now.
    auto* fade = new QPropertyAnimation(&root(), "opacity", this);
    fade->setEndValue(0.0);
    fade->setDuration(fadeMilliseconds);
    fade->setEasingCurve(QEasingCurve::InQuad);
    connect(fade, &QAbstractAnimation::finished, this, [this] {
        window().hide();
        Q_EMIT removed();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool ShelfPanelWindow::takesPressAt(QPointF point) const
{
    return !m_removing && m_shape.contains(point);
}

} // namespace Pellmora
