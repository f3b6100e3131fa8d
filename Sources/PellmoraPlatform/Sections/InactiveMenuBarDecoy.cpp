/*
 * Builds a status item in steps and keeps it once it has proved to take no room on the active bar.
 * An attempt stores a position, adds a narrow item, waits for it to collapse, lengthens it and
 * waits again. As `disable()` may come during these waits, an attempt compares the generation it
 * began with before it hands over its item.
 */
#include <PellmoraPlatform/Sections/InactiveMenuBarDecoy.h>

#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Defaults.h>

#include <QScopeGuard>

namespace Pellmora {
namespace {

const QString autosaveName = u"PellmoraInactiveMenuBars"_s;
constexpr double preferredPosition = -100;
constexpr double collapsedWidth = 1;
constexpr double decoyLength = 10'000;
constexpr int collapseChecks = 10;
constexpr auto collapseCheckInterval = 100ms;

} // namespace

InactiveMenuBarDecoy::InactiveMenuBarDecoy(StatusBar& bar, Defaults& defaults, Clock& clock)
    : m_bar(bar)
    , m_defaults(defaults)
    , m_clock(clock)
{
}

InactiveMenuBarDecoy::~InactiveMenuBarDecoy() = default;

Task<> InactiveMenuBarDecoy::enable()
{
    if (m_item)
        co_return;
    ++m_attemptsInFlight;
    // This also runs when `makeDecoy()` throws. An item that was not adopted is destroyed before
    // it, as locals go in reverse order.
    const auto attempt = qScopeGuard([this] {
        --m_attemptsInFlight;
        dropPositionIfUnused();
    });

    const int generation = m_generation;
    auto item = co_await makeDecoy();
    if (generation == m_generation && !m_item)
        m_item = std::move(item);
}

void InactiveMenuBarDecoy::disable()
{
    ++m_generation;
    if (m_item) {
        m_item.reset();
        dropPositionIfUnused();
    }
}

/// The item only grows once it is known to take no room, so a failure never pushes anything off the active screen.
Task<std::unique_ptr<StatusItem>> InactiveMenuBarDecoy::makeDecoy()
{
    m_defaults.set(StatusBar::positionKey(autosaveName), preferredPosition);
    auto item = m_bar.addItem(collapsedWidth);
    item->setAutosaveName(autosaveName);
    item->setCollapsedOnActiveBar(true);
    if (!item->isCollapsedOnActiveBar())
        throw EnumeratedError(InactiveMenuBarError::widthConstraintMissing);
    co_await waitUntilCollapsed(item.get());
    item->setLength(decoyLength);
    co_await waitUntilCollapsed(item.get());
    co_return item;
}

Task<> InactiveMenuBarDecoy::waitUntilCollapsed(const StatusItem* item)
{
    // Ten checks 100 ms apart give the item about a second. An unreadable frame counts as not
    // collapsed.
    for (int check = 0; check < collapseChecks; ++check) {
        if (const auto frame = item->frame(); frame && frame->width() <= collapsedWidth)
            co_return;
        co_await m_clock.sleep(collapseCheckInterval);
    }
    throw EnumeratedError(InactiveMenuBarError::notCollapsed);
}

void InactiveMenuBarDecoy::dropPositionIfUnused()
{
    // An attempt still under way relies on the stored position, so the last one to end removes it.
    if (!m_item && m_attemptsInFlight == 0)
        m_defaults.remove(StatusBar::positionKey(autosaveName));
}

} // namespace Pellmora
