/*
 * Translates between layout nodes and window numbers in both directions. `window` looks a node up
 * and throws if its binding is absent, while `nodes` recognizes the windows in a listing and puts
 * them in order. Both rest on the same bindings, from which `dropSharedWindows` takes those that
 * name no window of their own.
 */
#include <PellmoraPlatform/Layout/LayoutWindows.h>

#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>

namespace Pellmora {

WindowNumber LayoutWindows::window(const LayoutNodeID& node) const
{
    using Kind = LayoutNodeID::Kind;
    switch (node.kind()) {
    case Kind::item:
        // The check is needed because looking up a missing key in a const hash yields a default
        // `Bound`, whose window is 0.
        require(bound.contains(*node.runtimeID()), SingleMoveError::invalidPair);
        return bound[*node.runtimeID()].window;
    case Kind::window: return *node.windowNumber();
    case Kind::alwaysBoundary:
    case Kind::hiddenBoundary:
        if (!boundaries)
            throw EnumeratedError(NativeSectionError::boundaryUnavailable);
        return node.kind() == Kind::alwaysBoundary ? boundaries->alwaysHidden : boundaries->hidden;
    case Kind::shelfSpacer:
        if (!shelfSpacer)
            throw EnumeratedError(ShelfSpacerFailure::windowUnavailable);
        return shelfSpacer->windowID;
    }
    // The cases above return or throw. A new kind needs its own case, as arriving here is
    // undefined behaviour.
    std::unreachable();
}

QList<LayoutNode> LayoutWindows::nodes(const QList<MenuBarWindowInfo>& windows) const
{
    QHash<WindowNumber, QUuid> items;
    // Turned round for lookup by window. If two items share a window, only one of them survives
    // here.
    for (const auto& [runtimeID, binding] : bound.asKeyValueRange())
        items.insert(binding.window, runtimeID);

    const auto identify = [&](const MenuBarWindowInfo& window) -> std::optional<LayoutNodeID> {
        const WindowNumber number = window.windowID;
        // The spacer and the boundaries are recognized before the size check, so they count
        // whatever their width.
        if (shelfSpacer && number == shelfSpacer->windowID)
            return LayoutNodeID::shelfSpacer();
        if (boundaries && number == boundaries->alwaysHidden)
            return LayoutNodeID::alwaysBoundary();
        if (boundaries && number == boundaries->hidden)
            return LayoutNodeID::hiddenBoundary();
        if (!MenuBarWindowLocator::isItemSized(window.frame))
            return std::nullopt;
        return items.contains(number) ? LayoutNodeID::item(items[number]) : LayoutNodeID::window(number);
    };

    QList<LayoutNode> nodes;
    for (const auto& window : windows) {
        // Fully transparent windows are left out, even if they are bound.
        if (const auto node = identify(window); node && window.alpha > 0)
            nodes.append({*node, window.frame});
    }
    // The right edge decides: a window from 100 to 130 comes before one from 90 to 140. Equal
    // edges keep the listing's order.
    std::ranges::stable_sort(nodes, {}, [](const LayoutNode& node) { return node.frame.right(); });
    return nodes;
}

QList<QUuid> LayoutWindows::dropSharedWindows()
{
    auto sharing = bound.keys();
    // Sharers are collected before any is unbound, or the last of a group would look unique. With
    // A and B on window 5 and C on 7, A and B go and C stays.
    sharing.removeIf([this](const QUuid& item) {
        return std::ranges::count(std::as_const(bound), bound.value(item).window, &Bound::window) == 1;
    });
    for (const auto& item : std::as_const(sharing))
        bound.remove(item);
    return sharing;
}

} // namespace Pellmora
