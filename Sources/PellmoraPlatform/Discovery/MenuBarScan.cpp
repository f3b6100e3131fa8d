#include <PellmoraPlatform/Discovery/MenuBarScan.h>

#include <PellmoraPlatform/Discovery/AXGeometry.h>

#include <algorithm>
#include <span>
#include <utility>

namespace Pellmora {

using enum AccessibilityError;

namespace {

std::optional<QString> nonEmpty(const AccessibilityResult<QString>& text)
{
    return text && !text->isEmpty() ? std::optional(*text) : std::nullopt;
}

template <typename Value>
bool failedWith(const AccessibilityResult<Value>& result, AccessibilityError error)
{
    return !result && result.error() == error;
}

} // namespace

MenuBarScan::MenuBarScan(const Accessibility& accessibility, PermissionProbe permissions, const Clock& clock,
                         RuntimeRegistry& registry)
    : m_accessibility(accessibility)
    , m_permissions(permissions)
    , m_clock(clock)
    , m_registry(registry)
    , m_start(clock.now())
{
}

DiscoverySnapshot MenuBarScan::run(const QList<RunningApplication>& applications,
                                   const std::optional<QList<RunningApplication>>& runningApplications) &&
{
    const bool wasTrusted = m_permissions.accessibilityTrusted();
    m_registry.beginScan(runningApplications);
    for (const RunningApplication& application : applications) {
        if (!wasTrusted || mustStop())
            break;
        inspect(application);
    }

    m_snapshot.accessibilityTrusted = wasTrusted && m_permissions.accessibilityTrusted();
    m_snapshot.permissionRevoked = wasTrusted && !m_snapshot.accessibilityTrusted;
    m_snapshot.cancelled = ThisTask::isCancelled();
    conclude();

    m_snapshot.generation = QUuid::createUuid();
    m_snapshot.environmentGeneration = m_registry.generation();
    m_snapshot.date = m_clock.wallTime();
    m_snapshot.elapsed = m_clock.now() - m_start;
    return std::move(m_snapshot);
}

void MenuBarScan::inspect(const RunningApplication& application)
{
    ++m_snapshot.applicationsInspected;
    const auto bar = readExtrasBar(application);
    if (!bar || mustStop())
        return;
    const auto children = m_accessibility.children(*bar);
    if (!children)
        giveUp(application, children.error());
    else if (!mustStop())
        readItems(application, *children);
}

std::optional<AccessibilityElement> MenuBarScan::readExtrasBar(const RunningApplication& application)
{
    const Instant asked = m_clock.now();
    const auto bar = m_accessibility.extrasMenuBar(Element::application(application.processID));
    if (bar)
        return *bar;

    const bool refused = bar.error() == cannotComplete && m_clock.now() - asked < slowRead;
    if (bar.error() == noValue || bar.error() == attributeUnsupported)
        m_completed.append(application);
    else if (refused && !m_registry.holdsEntries(application))
        ++m_snapshot.failureReasons[u"ignored.refusedImmediately"_s];
    else
        giveUp(application, bar.error());
    return std::nullopt;
}

void MenuBarScan::readItems(const RunningApplication& application, const std::vector<Element>& children)
{
    const auto flaws = [this] { return m_gaps + m_snapshot.failedQueries; };
    const int priorFlaws = flaws();
    if (std::ssize(children) > maximumChildren)
        ++m_gaps;

    QList<Sighting> sightings;
    for (const Element& child : std::span(children).first(std::min<std::size_t>(children.size(), maximumChildren))) {
        if (mustStop())
            break;
        const auto role = m_accessibility.role(child);
        if (role && *role != AccessibilityRole::menuBarItem)
            continue;
        const auto sighting = role ? readItem(child) : std::unexpected(role.error());
        if (sighting) {
            sightings.append(*sighting);
        } else if (role && sighting.error() == cannotComplete) {
            giveUp(application, cannotComplete);
            return;
        } else {
            if (sighting.error() == invalidUIElement)
                m_registry.forget(child);
            fail(sighting.error());
        }
    }
    observe(application, std::move(sightings));
    if (flaws() == priorFlaws)
        m_completed.append(application);
}

/// Fails when the item is gone, or when its application hangs over something that tells the item from the others.
AccessibilityResult<RuntimeRegistry::Sighting> MenuBarScan::readItem(const Element& child) const
{
    enum class Need { essential, cosmetic };
    std::optional<AccessibilityError> fatal;
    const auto read = [&]<typename Value>(AccessibilityResult<Value> (Accessibility::*attribute)(const Element&) const,
                                          Need need) -> AccessibilityResult<Value> {
        if (fatal)
            return std::unexpected(*fatal);
        const Instant asked = m_clock.now();
        auto value = (m_accessibility.*attribute)(child);
        const bool hung = failedWith(value, cannotComplete) && m_clock.now() - asked >= slowRead;
        if (failedWith(value, invalidUIElement) || (hung && need == Need::essential))
            fatal = value.error();
        return value;
    };

    Sighting sighting{.target = child, .observedAt = m_clock.wallTime()};
    sighting.identifier = nonEmpty(read(&Accessibility::identifier, Need::essential));
    sighting.title = nonEmpty(read(&Accessibility::title, Need::cosmetic))
                         .or_else([&] { return nonEmpty(read(&Accessibility::description, Need::cosmetic)); })
                         .value_or(u"未命名菜单栏项目"_s);
    sighting.frame = AXGeometry::rect(read(&Accessibility::frame, Need::essential));
    if (fatal)
        return std::unexpected(*fatal);
    return sighting;
}

void MenuBarScan::observe(const RunningApplication& application, QList<Sighting> sightings)
{
    for (Sighting& sighting : sightings) {
        sighting.identifierIsUnique =
            sighting.identifier && std::ranges::count(sightings, sighting.identifier, &Sighting::identifier) == 1;
        DiscoveredItem item = m_registry.observe(application, sighting);
        if (m_ids.contains(item.id)) {
            ++m_gaps;
            continue;
        }
        m_ids.insert(item.id);
        m_snapshot.items.append(std::move(item));
    }
}

void MenuBarScan::conclude()
{
    using Coverage = RuntimeRegistry::Coverage;

    if (!m_snapshot.accessibilityTrusted) {
        m_snapshot.items.clear();
        m_snapshot.incomplete = true;
        m_registry.suspend();
        return;
    }

    const bool ranThrough = m_gaps == 0 && !m_snapshot.cancelled;
    const qsizetype silent = m_unanswered.size();
    m_snapshot.incomplete = !ranThrough || m_snapshot.failedQueries > 0;
    // When most applications are silent, the fault is likelier ours than theirs.
    m_snapshot.answeredOnly = ranThrough && silent > 0 && m_snapshot.failedQueries == silent
                              && m_snapshot.applicationsInspected >= 2 * silent;
    if (m_snapshot.answeredOnly) {
        m_snapshot.unanswered = m_unanswered;
        m_registry.finishScan(Coverage::answeredOnly, m_completed);
    } else {
        m_registry.finishScan(m_snapshot.incomplete ? Coverage::partial : Coverage::complete, m_completed);
    }
}

bool MenuBarScan::mustStop()
{
    if (!ThisTask::isCancelled() && m_clock.now() - m_start < budget)
        return false;
    ++m_gaps;
    return true;
}

void MenuBarScan::fail(AccessibilityError error)
{
    ++m_snapshot.failedQueries;
    ++m_snapshot.failureReasons[AXFailureReason::name(error)];
}

void MenuBarScan::giveUp(const RunningApplication& application, AccessibilityError error)
{
    fail(error);
    m_unanswered.append(application);
}

QString AXFailureReason::name(AccessibilityError error)
{
    switch (error) {
    case failure: return u"failure"_s;
    case invalidUIElement: return u"invalidUIElement"_s;
    case cannotComplete: return u"cannotComplete"_s;
    case attributeUnsupported: return u"attributeUnsupported"_s;
    case noValue: return u"noValue"_s;
    }
    return u"other(%1)"_s.arg(std::to_underlying(error));
}

} // namespace Pellmora
