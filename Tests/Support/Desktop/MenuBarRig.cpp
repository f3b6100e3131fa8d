/*
 * Builds a menu bar on a fake desktop and fills it with items that seem to come from other
 * programs. Adding an item first announces its application, then hosts the item under that
 * application's process id; removing goes the other way round. Moves pass through the bar's own
 * drag calls, so the order that results is the bar's decision. The rig owns the items, and they
 * have to go before the bar is replaced.
 */
#include <Support/Desktop/MenuBarRig.h>

#include <PellmoraDesktop/MenuBar/SystemOwners.h>

#include <QPainter>

namespace Pellmora::Testing {

namespace {

/// A disc whose colour follows from the name.
StatusImage pictureFor(const QString& name)
{
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    // The explicit seed keeps the colour from changing with Qt's own hash seed, which differs
    // between runs.
    painter.setBrush(QColor(static_cast<QRgb>(qHash(name, 1))));
    painter.drawEllipse(1, 1, 16, 16);
    painter.end();
    return StatusImage::fromImage(image, false);
}

} // namespace

MenuBarRig::MenuBarRig()
{
    restart();
}

MenuBarRig::~MenuBarRig() = default;

StatusItem& MenuBarRig::add(const QString& bundleIdentifier, const QString& identifier, double length)
{
    const auto running = desktop.applications.findByIdentifier(bundleIdentifier);
    const DesktopApplication owner = desktop.applications.announce(
        running ? *running : FakeRunningApplications::application(++m_lastProcessID, bundleIdentifier));

    StatusItem& item = *m_items.emplace_back(menuBar().addHostedItem({owner.processID, owner.name}, length));
    item.setAutosaveName(bundleIdentifier + u'.' + identifier);
    item.setAccessibilityIdentifier(identifier);
    item.setAccessibilityLabel(identifier);
    item.setImage(pictureFor(item.autosaveName()));
    return item;
}

void MenuBarRig::remove(const StatusItem& item)
{
    // Read first, because erasing destroys the item that the reference names.
    const std::int32_t owner = item.owner().processID;
    std::erase_if(m_items, [&](const auto& each) { return each.get() == &item; });
    desktop.applications.withdraw(owner);
}

void MenuBarRig::moveLeftOf(const StatusItem& item, const StatusItem& neighbour)
{
    const DropRule::Row row = menuBar().rowForDragging(item).value();
    const auto neighbours = menuBar().rowForDragging(neighbour);
    const std::size_t place = neighbours ? neighbours->dragged : row.widths.size();
    // The target counts places without the dragged item: from 1 to the left of 3 it is 2, but from
    // 3 to the left of 1 it stays 1. A neighbour without a row counts as the end.
    menuBar().moveItem(item, row.dragged < place ? place - 1 : place);
    menuBar().dropItem(item);
}

QStringList MenuBarRig::order() const
{
    QStringList names;
    for (const auto& [item, frame] : m_system->bar().items()) {
        const bool isOurs = item->owner().processID == desktop.applications.own().processID;
        if (item->accessibilityIdentifier() != SystemOwners::clockIdentifier)
            names.append(isOurs ? item->autosaveName() : item->accessibilityIdentifier());
    }
    return names;
}

void MenuBarRig::restart()
{
    while (!m_items.empty())
        remove(*m_items.back());
    m_system.emplace(desktop.facilities(), clock, defaults);
}

} // namespace Pellmora::Testing
