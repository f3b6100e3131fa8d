#include <PellmoraDesktop/Tray/Embedded/EmbeddedTrayItem.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/Parsing/TrayItemProperties.h>
#include <PellmoraDesktop/X11/X11Geometry.h>
#include <PellmoraDesktop/X11/Xkb.h>
#include <PellmoraFoundation/Literals.h>

#include <QGuiApplication>
#include <QPixmap>

namespace Pellmora {
namespace {

constexpr auto refreshPause = 50ms;

std::uint16_t iconSide()
{
    return static_cast<std::uint16_t>(qRound(StatusImage().size.width() * qGuiApp->devicePixelRatio()));
}

} // namespace

QString embeddedIdentifier(X11Connection& x11, xcb_window_t window)
{
    const QByteArray instanceName = x11.bytes(window, "WM_CLASS").split('\0').first();
    return BusValue::line(QString::fromUtf8(instanceName), TrayItemProperties::maximumTextLength);
}

EmbeddedTrayItem::EmbeddedTrayItem(X11Connection& x11, xcb_window_t window, std::int32_t processID,
                                   const TrayDependencies& dependencies)
    : m_processID(processID)
    , m_window(x11, window, iconSide())
    , m_presence(dependencies, processID, embeddedIdentifier(x11, window))
    , m_menu(x11, m_presence.item())
    , m_refreshes(dependencies.clock, refreshPause, [this] { return refresh(); })
{
    m_presence.describe({}, {});
    m_refreshes.request();

    connect(&m_window, &EmbeddedWindow::drew, this, [this] { m_refreshes.request(); });
    // Only after the release can the program take the pointer for a menu.
    connect(&m_presence.item(), &StatusItem::released, this,
            [this](const StatusItemClick& each) { click(each.button); });
    connect(&m_presence.item(), &StatusItem::scrolled, this, &EmbeddedTrayItem::scroll);
    connect(&m_presence.item(), &StatusItem::hoverChanged, this, &EmbeddedTrayItem::hover);
    if (const auto* keyboard = x11.extension(xcb_xkb_id)) {
        m_keyboardEventCode = keyboard->first_event;
        connect(&x11, &X11Connection::eventReceived, this, &EmbeddedTrayItem::handle);
    }
}

Task<> EmbeddedTrayItem::refresh()
{
    const QImage picture = m_window.picture();
    m_presence.show(picture.isNull() ? StatusImage() : StatusImage{.icon = QPixmap::fromImage(picture)});
    co_return;
}

void EmbeddedTrayItem::click(Qt::MouseButton button)
{
    m_menu.expect();
    if (button == Qt::LeftButton)
        m_window.click(XCB_BUTTON_INDEX_1, menuPosition());
    else if (button == Qt::MiddleButton)
        m_window.click(XCB_BUTTON_INDEX_2, menuPosition());
    else if (button == Qt::RightButton)
        m_window.click(XCB_BUTTON_INDEX_3, menuPosition());
}

/// X tells of the wheel as buttons, one click a notch: 4 and 5 turn it up and down, 6 and 7 left and right.
void EmbeddedTrayItem::scroll(QPoint angleDelta)
{
    const auto turn = [this](WheelNotches& notches, int angle, std::uint8_t forwards, std::uint8_t backwards) {
        const int count = notches.add(angle);
        for (int notch = 0; notch < std::abs(count); ++notch)
            m_window.click(count > 0 ? forwards : backwards, menuPosition());
    };
    turn(m_vertical, angleDelta.y(), XCB_BUTTON_INDEX_4, XCB_BUTTON_INDEX_5);
    constexpr std::uint8_t left = 6;
    constexpr std::uint8_t right = 7;
    turn(m_horizontal, angleDelta.x(), left, right);
}

/// The bar sends the clicks of a program that reads them, which lets it put the program's menu below the bar. Any
/// other program has its window laid under the pointer while the pointer is on its icon.
void EmbeddedTrayItem::hover(bool hovered)
{
    if (!hovered) {
        m_window.withdraw(true);
        return;
    }
    const auto frame = m_presence.item().frame();
    if (!frame || m_commandHeld || m_window.readsSentClicks())
        return;
    QRectF icon(QPointF(), m_presence.item().image().size);
    icon.moveCenter(frame->center());
    m_menu.expect();
    m_window.layAt(X11Geometry::toPixels(icon.topLeft()).toPoint());
}

/// With Command held the pointer drags items, which only the bar can do.
void EmbeddedTrayItem::handle(const xcb_generic_event_t& event)
{
    const auto modifiers = Xkb::modifierMaskIn(event, m_keyboardEventCode);
    if (!modifiers)
        return;
    m_commandHeld = (*modifiers & XCB_MOD_MASK_4) != 0;
    if (m_commandHeld)
        m_window.withdraw();
}

/// A program opens its menu where it was clicked, and this puts it below the bar.
QPoint EmbeddedTrayItem::menuPosition() const
{
    return X11Geometry::toPixels(m_presence.item().frame().value_or(QRectF()).bottomLeft()).toPoint();
}

} // namespace Pellmora
