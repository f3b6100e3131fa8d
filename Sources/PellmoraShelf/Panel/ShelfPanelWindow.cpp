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

/// Windows shown later, such as a menu bar strip made anew for a changed screen, come in front of those shown
/// earlier, whatever their level.
class ShelfPanelWindow::Restacking final : public QObject {
public:
    explicit Restacking(PanelWindow& panel, const QWindow& window)
        : m_panel(panel)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* shown = event->type() == QEvent::Show ? qobject_cast<QWindow*>(watched) : nullptr;
        if (shown && shown != &m_window && PanelWindow::levelOf(*shown) < WindowLevel::shelf)
            QMetaObject::invokeMethod(&m_panel, &PanelWindow::restack, Qt::QueuedConnection);
        return false;
    }

    PanelWindow& m_panel;
    const QWindow& m_window;
};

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
    panel.setMinimumSize(envelope.size());
    panel.setMaximumSize(envelope.size());
    m_panel.setShape({});

    ShelfMotionTable::registerType();
    load(view);
    root().setSize(envelope.size());
    m_restacking = std::make_unique<Restacking>(m_panel, panel);
    panel.setVisible(true);
}

ShelfPanelWindow::~ShelfPanelWindow() = default;

void ShelfPanelWindow::setShape(const QList<QPainterPath>& pieces)
{
    QPainterPath shape;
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
    if (std::exchange(m_acceptsKeyboard, false))
        m_panel.returnKeyboard();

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
