#include <PellmoraDesktop/Tray/Embedded/EmbeddedTrayItem.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/Parsing/TrayItemProperties.h>
#include <PellmoraDesktop/X11/X11Geometry.h>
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

/// The program's name for itself, which is also the `Id` that it has on the bus when it starts after us.
QString identifierOf(X11Connection& x11, xcb_window_t window)
{
    const QByteArray instanceName = x11.bytes(window, "WM_CLASS").split('\0').first();
    return BusValue::line(QString::fromUtf8(instanceName), TrayItemProperties::maximumTextLength);
}

} // namespace

EmbeddedTrayItem::EmbeddedTrayItem(X11Connection& x11, xcb_window_t window, std::int32_t processID,
                                   const TrayDependencies& dependencies)
    : m_processID(processID)
    , m_window(x11, window, iconSide())
    , m_presence(dependencies, processID, identifierOf(x11, window))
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

void EmbeddedTrayItem::scroll(QPoint angleDelta)
{
    if (angleDelta.y() != 0)
        m_window.click(angleDelta.y() > 0 ? XCB_BUTTON_INDEX_4 : XCB_BUTTON_INDEX_5, menuPosition());
}

/// A program opens its menu where it was clicked, and this puts it below the bar.
QPoint EmbeddedTrayItem::menuPosition() const
{
    return X11Geometry::toPixels(m_presence.item().frame().value_or(QRectF()).bottomLeft()).toPoint();
}

} // namespace Pellmora
