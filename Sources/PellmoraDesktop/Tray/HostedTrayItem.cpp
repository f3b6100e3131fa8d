#include <PellmoraDesktop/Tray/HostedTrayItem.h>

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraDesktop/Tray/RemoteTrayMenu.h>
#include <PellmoraDesktop/Tray/TrayMenu.h>
#include <PellmoraDesktop/Tray/TrayRegistry.h>

#include <QGuiApplication>
#include <QScreen>

namespace Pellmora {
namespace {

constexpr int rootMenu = 0;

/// Qt scales each screen about its top left corner.
QPoint toPixels(QPointF location)
{
    const QScreen* screen = QGuiApplication::screenAt(location.toPoint());
    if (!screen)
        return location.toPoint();
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (location - origin) * screen->devicePixelRatio()).toPoint();
}

} // namespace

HostedTrayItem::HostedTrayItem(const TrayRegistration& registration, Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_processID(registration.processID)
    , m_remote(m_dependencies.bus, registration.address, m_dependencies.clock)
{
    connect(&m_remote, &RemoteTrayItem::changed, this, [this] { m_item ? update() : enterBar(); });
    connect(&m_remote, &RemoteTrayItem::activationRefused, this, &HostedTrayItem::openMenu);
}

HostedTrayItem::~HostedTrayItem()
{
    if (!m_item)
        return;
    m_item->closeMenu();
    discardMenu();
    m_item.reset();
    m_dependencies.applications.withdraw(m_processID);
}

void HostedTrayItem::enterBar()
{
    m_application = m_dependencies.applications.announce(m_processID);
    m_item = m_dependencies.bar.addHostedItem({.processID = m_processID, .name = m_application.name},
                                              StatusItem::squareLength);
    m_item->setAutosaveName(m_application.bundleIdentifier + u'.' + m_remote.properties().id);
    update();

    connect(m_item.get(), &StatusItem::pressed, this, &HostedTrayItem::press);
    connect(m_item.get(), &StatusItem::released, this, &HostedTrayItem::release);
    connect(m_item.get(), &StatusItem::scrolled, &m_remote, &RemoteTrayItem::scroll);
    connect(m_item.get(), &StatusItem::menuClosed, this, &HostedTrayItem::discardMenu);
}

void HostedTrayItem::update()
{
    const TrayItemProperties& properties = m_remote.properties();
    const QString& label = properties.title.isEmpty() ? m_application.name : properties.title;
    m_item->setAccessibilityIdentifier(properties.id);
    m_item->setAccessibilityLabel(label);
    m_item->setToolTip(properties.toolTip.isEmpty() ? label : properties.toolTip);
    m_item->setImage(image());
    m_item->setVisible(properties.status != TrayItemProperties::Status::passive);
}

StatusImage HostedTrayItem::image() const
{
    StatusImage image = m_remote.icon().toStatusImage();
    if (image.isNull())
        image.icon = applicationIcon(m_application.iconName);
    if (image.isNull())
        image = StatusImage::fromImage(Symbols::image(u"app.dashed", Qt::black, 16, 2), true);
    return image;
}

bool HostedTrayItem::wantsMenu(Qt::MouseButton button) const
{
    return button == Qt::RightButton || (button == Qt::LeftButton && !m_remote.hasActivation());
}

void HostedTrayItem::press(const StatusItemClick& click)
{
    if (wantsMenu(click.button))
        openMenu();
}

/// Whatever the program may answer with a window of its own waits for the release, when the pointer is free again.
void HostedTrayItem::release(const StatusItemClick& click)
{
    const QPoint position = toPixels(click.location);
    if (wantsMenu(click.button)) {
        if (!m_remote.menu())
            m_remote.requestContextMenu(position);
    } else if (click.button == Qt::LeftButton) {
        m_remote.activate(position);
    } else if (click.button == Qt::MiddleButton) {
        m_remote.secondaryActivate(position);
    }
}

void HostedTrayItem::openMenu()
{
    const auto address = m_remote.menu();
    if (!address || m_menu)
        return;
    m_item->expectMenu();

    m_menu = new TrayMenu;
    m_remoteMenu = new RemoteTrayMenu(*address, m_dependencies.clock);
    m_remoteMenu->setParent(this);
    connect(m_menu, &TrayMenu::chosen, m_remoteMenu, &RemoteTrayMenu::choose);
    connect(m_menu, &TrayMenu::submenuOpened, m_remoteMenu, &RemoteTrayMenu::open);
    connect(m_menu, &TrayMenu::submenuClosed, m_remoteMenu, &RemoteTrayMenu::close);
    connect(m_remoteMenu, &RemoteTrayMenu::fetched, this, &HostedTrayItem::showEntries);
    connect(m_remoteMenu, &RemoteTrayMenu::fetchFailed, this, &HostedTrayItem::abandonMenu);
    m_remoteMenu->open(rootMenu);
}

void HostedTrayItem::showEntries(const TrayMenuEntry& root)
{
    m_menu->setEntries(root.children);
    if (m_menu->isVisible())
        return;
    if (m_menu->isEmpty())
        m_item->closeMenu();
    else
        m_item->showMenu(*m_menu);
}

/// A menu that is showing stays as it is: its entries may still work.
void HostedTrayItem::abandonMenu()
{
    if (!m_menu->isVisible())
        m_item->closeMenu();
}

void HostedTrayItem::discardMenu()
{
    if (!m_menu)
        return;
    m_remoteMenu->disconnect(this);
    m_remoteMenu->close(rootMenu);
    // Later, because a chosen entry is yet to be triggered.
    std::exchange(m_remoteMenu, nullptr)->deleteLater();
    std::exchange(m_menu, nullptr)->deleteLater();
}

} // namespace Pellmora
