/*
 * Filters the application's events and listens to `ForeignPresses`, and turns both into the
 * shelf's signals. The hooks decide which windows are panels and where an island is drawn, so this
 * code knows neither. Presses and scrolls are watched and passed on; an Escape that is reported is
 * swallowed. `start()` and `stop()` switch both sources together.
 */
#include <PellmoraShelf/Panel/ShelfPanelInput.h>

#include <PellmoraDesktop/Input/ForeignPresses.h>

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace Pellmora {
namespace {

/// Text fields take input methods; buttons and the rest do not.
bool editsText(QObject* focus)
{
    if (!focus)
        return false;
    // The query is answered before `sendEvent` returns. An object that leaves it unanswered yields
    // an invalid value, which reads as false.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

ShelfScrollSample ShelfScrollSample::of(const QWheelEvent& event)
{
    // A wheel's notch is 120 units of angle.
    constexpr double notch = 120;
    // Pixels win where the device gives them; otherwise an angle of 120 upwards becomes an `up` of
    // 1, or of -1 if the event is inverted.
    const bool isPrecise = !event.pixelDelta().isNull();
    const QPointF delta = isPrecise ? QPointF(event.pixelDelta()) : QPointF(event.angleDelta()) / notch;
    const double direction = event.inverted() ? -1 : 1;
    const auto phase = [&] {
        switch (event.phase()) {
        case Qt::ScrollBegin: return Phase::began;
        case Qt::ScrollEnd: return Phase::ended;
        case Qt::ScrollUpdate: return Phase::changed;
        default: return Phase::none;
        }
    };
    // The glide has no phase of its own: it arrives as `none` with `isMomentum` set.
    return {.right = -(direction * delta.x()),
            .up = direction * delta.y(),
            .isPrecise = isPrecise,
            .phase = phase(),
            .isMomentum = event.phase() == Qt::ScrollMomentum};
}

ShelfPanelInput::ShelfPanelInput(ForeignPresses& foreign, Hooks hooks)
    : m_foreign(foreign)
    , m_hooks(std::move(hooks))
{
    // The connection lasts as long as this object, so the flag keeps it silent while not running.
    connect(&m_foreign, &ForeignPresses::pressed, this, [this] {
        if (m_running)
            Q_EMIT pressedOutside();
    });
}

ShelfPanelInput::~ShelfPanelInput()
{
    // Otherwise `m_foreign`, which this object does not own, would miss the `stop()` that matches
    // its `start()`.
    stop();
}

void ShelfPanelInput::start()
{
    if (std::exchange(m_running, true))
        return;
    m_foreign.start();
    qApp->installEventFilter(this);
}

void ShelfPanelInput::stop()
{
    // The exchange pairs each `stop()` of `m_foreign` with one `start()`, however often either is
    // called here.
    if (!std::exchange(m_running, false))
        return;
    m_foreign.stop();
    qApp->removeEventFilter(this);
}

QPointF ShelfPanelInput::pointerLocation() const
{
    return m_foreign.pointerLocation();
}

bool ShelfPanelInput::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of this program passes here, most of them to items; only those sent to windows matter.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Wheel)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return false;

    if (type == QEvent::Wheel) {
        if (m_hooks.isPanel(*window) && m_hooks.drawsIslandAt(*window, pointerLocation()))
            Q_EMIT scrolled(*window, ShelfScrollSample::of(*static_cast<QWheelEvent*>(event)));
        return false;
    }

    if (type == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            m_hooks.isPanel(*window) ? Q_EMIT pressedOnPanel() : Q_EMIT pressedOutside();
        return false;
    }

    const auto* key = static_cast<QKeyEvent*>(event);
    // `editsText` comes last because it sends an event, which passes through this filter again and
    // leaves at the type check.
    if (key->key() != Qt::Key_Escape || !m_hooks.isPanel(*window) || editsText(window->focusObject()))
        return false;
    Q_EMIT escapePressed();
    return true;
}

} // namespace Pellmora
