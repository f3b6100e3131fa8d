/*
 * Gathers the state of the movement, discovery, preview and permission objects into one record for
 * the developer tools view, and passes the view's calls back to them. The presenter keeps no state
 * of its own: a call changes one of those objects, and the next description reads the result from
 * there. Texts that say why an action is unavailable are empty when nothing stands in its way.
 */
#include <PellmoraApp/About/DeveloperToolsPresenter.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>

namespace Pellmora {

namespace {

QString choice(std::optional<QUuid> id)
{
    return id ? Text::uuidString(*id) : u""_s;
}

ViewRecord option(const DiscoveredItem& item)
{
    // Two items may share a title, so the first six characters of the id follow it, as in "Clock ·
    // 3f2a91". The value still carries the whole id.
    constexpr qsizetype telltaleDigits = 6;
    const QString id = choice(item.id);
    return {{"value", id}, {"title", u"%1 · %2"_s.arg(L10n::itemName(item.title), id.first(telltaleDigits))}};
}

} // namespace

DeveloperToolsPresenter::DeveloperToolsPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
{
    follow(parts.movement, parts.discovery);
}

ViewRecord DeveloperToolsPresenter::describe() const
{
    const MovementModel& movement = m_parts.movement;
    return {{"isPreview", document().isPreview()},
            {"lacksPermissions", !InputPreconditions::permissionsAvailable(m_parts.permissions)},
            {"items", viewRecords(movement.fixtureItems(), option)},
            {"target", choice(movement.targetID())},
            {"neighbor", choice(movement.neighborID())},
            {"selectionReason", movement.busy() ? L10n::translate(u"操作进行中，选择已锁定。"_s) : QString()},
            {"swapReason", movement.unavailableReason(false).value_or(QString())},
            {"restoreReason", movement.unavailableReason(true).value_or(QString())},
            {"refreshReason", refreshReason()},
            {"status", L10n::translate(movement.status())},
            {"details", movement.details().value_or(QString())}};
}

void DeveloperToolsPresenter::setPreview(bool isOn)
{
    m_parts.preview.setPreview(isOn);
}

void DeveloperToolsPresenter::setTarget(const QString& id)
{
    m_parts.movement.setTargetID(Text::parseUuid(id));
}

void DeveloperToolsPresenter::setNeighbor(const QString& id)
{
    m_parts.movement.setNeighborID(Text::parseUuid(id));
}

void DeveloperToolsPresenter::swap()
{
    // The flag picks the direction: false swaps and true restores, as it does in the calls to
    // unavailableReason that fill swapReason and restoreReason.
    m_parts.movement.start(false);
}

void DeveloperToolsPresenter::restore()
{
    m_parts.movement.start(true);
}

void DeveloperToolsPresenter::readFixture()
{
    m_parts.discovery.scan({.fixtureOnly = true});
}

void DeveloperToolsPresenter::openFixture()
{
    m_parts.discovery.openFixture();
}

QString DeveloperToolsPresenter::refreshReason() const
{
    const DiscoveryModel& discovery = m_parts.discovery;
    // A running read is tested first, so its text wins when canRefresh says no as well.
    if (discovery.busy())
        return L10n::translate(u"正在读取菜单栏。"_s);
    if (!discovery.canRefresh())
        return L10n::translate(u"当前操作进行中，暂不能读取。"_s);
    return {};
}

} // namespace Pellmora

#include "moc_DeveloperToolsPresenter.cpp"
