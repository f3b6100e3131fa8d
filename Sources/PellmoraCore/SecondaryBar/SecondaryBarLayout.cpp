/*
 * Turns a request for the secondary bar into the lists of items it shows, hands to the menu bar or
 * leaves out. A decision first filters the candidates by section, then fills the bar from the
 * front until an item no longer fits. The order of the candidates is kept throughout and decides
 * who gets the room.
 */
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Pellmora {

double SecondaryBarMetrics::barWidth(double itemsWidth, std::ptrdiff_t count) const
{
    // Three items that are 90 wide together need 90 + 2 * 10 + 2 * 10 = 130 with the standard
    // metrics.
    return count > 0 ? itemsWidth + itemSpacing * static_cast<double>(count - 1) + 2 * horizontalPadding : 0;
}

namespace SecondaryBarLayout {
namespace {

bool admits(SecondaryBarContent content, const SecondaryBarCandidate& candidate)
{
    switch (candidate.region) {
    // A visible item needs the bar only when it is obscured.
    case ItemRegion::visible: return candidate.obscured && content != SecondaryBarContent::alwaysHidden;
    case ItemRegion::hidden: return content != SecondaryBarContent::alwaysHidden;
    case ItemRegion::alwaysHidden: return content != SecondaryBarContent::hidden;
    }
    std::unreachable();
}

} // namespace

SecondaryBarContent optionClick(OptionClickScope scope)
{
    return scope == OptionClickScope::allHidden ? SecondaryBarContent::allHidden : SecondaryBarContent::alwaysHidden;
}

bool usesBar(bool hasNotch, const BarPreferences& preferences)
{
    return preferences.useBar && (hasNotch || !preferences.notchOnly);
}

QSet<QUuid> seen(const QList<ItemWindow>& items, const QSet<std::uint32_t>& onScreen, const QList<QRectF>& displays)
{
    QSet<QUuid> ids;
    for (const ItemWindow& item : items) {
        // An item whose window or frame is unknown counts as not seen.
        if (!item.window || !item.frame || !onScreen.contains(*item.window))
            continue;
        if (std::ranges::any_of(displays, [&](const QRectF& display) { return display.intersects(*item.frame); }))
            ids.insert(item.id);
    }
    return ids;
}

SecondaryBarDecision decide(SecondaryBarContent content, const QList<SecondaryBarCandidate>& candidates,
                            double availableWidth, bool showOnRightWhenTight, const SecondaryBarMetrics& metrics)
{
    QList<ItemWidth> items;
    for (const auto& candidate : candidates) {
        if (admits(content, candidate))
            items.append({candidate.id, candidate.width});
    }
    return fit(items, availableWidth, showOnRightWhenTight, metrics);
}

SecondaryBarDecision fit(const QList<ItemWidth>& items, double availableWidth, bool showOnRightWhenTight,
                         const SecondaryBarMetrics& metrics)
{
    // An infinite or NaN width leaves no room at all, which ends in a hidden bar.
    const double usableWidth = std::isfinite(availableWidth) ? availableWidth : 0;
    SecondaryBarDecision decision{.isShown = true};
    QList<QUuid> overflow;
    double itemsWidth = 0;
    // With 100 to fill and the standard metrics, widths of 40, 50 and 5 put only the first in the
    // bar: it needs 60, while the second would raise that to 120. The third would fit by itself,
    // but goes with the second.
    for (const auto& [id, width] : items) {
        if (!std::isfinite(width) || width <= 0) {
            decision.omitted.append(id);
        } else if (overflow.empty()
                   && metrics.barWidth(itemsWidth + width, std::ssize(decision.barItems) + 1) <= usableWidth) {
            decision.barItems.append(id);
            itemsWidth += width;
        } else {
            overflow.append(id); // Narrower items behind it follow, or the row would lose its order.
        }
    }
    // The overflow is dropped here too, so a hidden bar never sends items to the right of the
    // visible ones.
    if (decision.barItems.empty())
        return SecondaryBarDecision::hidden();

    auto& rest = showOnRightWhenTight ? decision.rightOfVisible : decision.omitted;
    rest.append(overflow);
    return decision;
}

} // namespace SecondaryBarLayout

} // namespace Pellmora
