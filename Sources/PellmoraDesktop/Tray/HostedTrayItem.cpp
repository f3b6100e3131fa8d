#include <PellmoraDesktop/Tray/HostedTrayItem.h>

#include <PellmoraDesktop/Tray/Embedded/EmbeddedTrayItem.h>
#include <PellmoraDesktop/Tray/RemoteTrayMenu.h>
#include <PellmoraDesktop/Tray/TrayMenu.h>
#include <PellmoraDesktop/Tray/TrayRegistry.h>
#include <PellmoraDesktop/X11/X11Geometry.h>

namespace Pellmora {
namespace {

constexpr int rootMenu = 0;

} // namespace

HostedTrayItem::HostedTrayItem(const QDBusConnection& bus, const TrayRegistration& registration,
                               TrayDependencies dependencies)
    : m_dependencies(dependencies)
    , m_processID(registration.processID)
    , m_remote(bus, registration.address, m_dependencies.clock)
{
    connect(&m_remote, &RemoteTrayItem::changed, this, [this] { m_presence ? update() : enterBar(); });
    connect(&m_remote, &RemoteTrayItem::activationRefused, this, &HostedTrayItem::openMenu);
}

HostedTrayItem::~HostedTrayItem()
{
    if (!m_presence)
        return;
    item().closeMenu();
    discardMenu();
}

/// Another program's tray may stand on the bus for the windows that were docked in it. Its items belong to the programs
/// that made those windows, under names that don't change with what the windows show.
std::optional<HostedTrayItem::Owner> HostedTrayItem::windowOwner() const
{
    X11Connection& x11 = m_dependencies.x11;
    const xcb_window_t window = m_remote.properties().windowID;
    if (window == XCB_NONE)
        return std::nullopt;
    // The item's own process must hold the window, so that no item passes for another program.
    const auto tree = x11.reply(xcb_query_tree_reply, xcb_query_tree(x11.xcb(), window));
    const auto maker = x11.processOf(window);
    if (!tree || !maker || std::cmp_equal(*maker, m_processID)
        || !std::cmp_equal(x11.processOf(tree->parent).value_or(0), m_processID))
        return std::nullopt;
    const QString identifier = embeddedIdentifier(x11, window);
    if (identifier.isEmpty())
        return std::nullopt;
    return Owner{static_cast<std::int32_t>(*maker), identifier, tree->parent};
}

void HostedTrayItem::enterBar()
{
    const auto owner = windowOwner();
    m_presence.emplace(m_dependencies, owner ? owner->processID : m_processID,
                       owner ? owner->identifier : m_remote.properties().id);
    if (owner)
        m_standIn.emplace(m_dependencies.x11, m_dependencies.clock, owner->standIn, owner->processID);
    update();

    connect(&item(), &StatusItem::pressed, this, &HostedTrayItem::press);
    connect(&item(), &StatusItem::released, this, &HostedTrayItem::release);
    connect(&item(), &StatusItem::scrolled, &m_remote, &RemoteTrayItem::scroll);
    connect(&item(), &StatusItem::menuClosed, this, &HostedTrayItem::discardMenu);
}

void HostedTrayItem::update()
{
    const TrayItemProperties& properties = m_remote.properties();
    m_presence->describe(properties.title, properties.toolTip);
    if (m_shownIcon != m_remote.icon()) {
        m_shownIcon = m_remote.icon();
        m_presence->show(m_remote.icon().toStatusImage());
    }
    item().setVisible(properties.status != TrayItemProperties::Status::passive);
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
    const QPoint position = X11Geometry::toPixels(click.location).toPoint();
    if (m_standIn)
        m_standIn->expectMove();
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
    item().expectMenu();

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
        item().closeMenu();
    else
        item().showMenu(*m_menu);
}

/// A menu that is showing stays as it is: its entries may still work.
void HostedTrayItem::abandonMenu()
{
    if (!m_menu->isVisible())
        item().closeMenu();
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
