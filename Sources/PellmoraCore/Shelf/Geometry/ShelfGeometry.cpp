/*
 * Works out which screens carry an island and where it, its surrounding envelope and the companion
 * lie. For a screen with a notch, shape() derives size and radii from the state, the notch and the
 * menu bar, and frame() hangs that size from the screen's top centre. Without a notch,
 * visibleFrame() and envelope() take their measures from ShelfIslandLayout instead. The companion
 * functions repeat the idle and narrow compact widths of shape() through small helpers, so the two
 * sets of numbers have to change together.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfGeometry.h>

#include <PellmoraCore/Shelf/Geometry/ShelfIslandLayout.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

namespace {

using Kind = ShelfActivityKind;

/// The widest an island may be: the screen less a margin on each side.
double screenCap(const ShelfScreen& screen)
{
    return screen.frame.width() - 24;
}

double capped(const ShelfScreen& screen, double width)
{
    return std::min(width, screenCap(screen));
}

double lyricStripWidth(const ShelfScreen& screen)
{
    // The strip widens the island to a set minimum, but a wide notch can still push it further;
    // shape() uses this same width before its cap.
    return std::max(screen.notchWidth + 76, ShelfNotchMetrics::lyricStripWidth) + 12;
}

/// The compact island of a kind whose sides are narrow, with or without the lyric strip, after the cap.
double narrowCompactWidth(const ShelfScreen& screen, bool lyricStrip)
{
    // 76 is 2 * (22 + 16), the default compactSide() and its padding in shape(), and 12 is the
    // same extra width as there. If they drift apart, the companion no longer meets the island's
    // edge. A notch of 200 gives 288.
    return capped(screen, lyricStrip ? lyricStripWidth(screen) : screen.notchWidth + 76 + 12);
}

double idleWidth(const ShelfScreen& screen)
{
    // Matches the idle width in shape(). The lower bound of 0 covers a screen without a notch,
    // where the subtraction would give -2.
    return capped(screen, std::max(screen.notchWidth - 2, 0.0));
}

// These are the kinds to which compactSide() gives more than its default of 22. A kind given a
// wider side there belongs here too, because companionFrame() places the companion beside all
// others as if they were narrow.
bool hasWideCompactIsland(Kind kind)
{
    return kind == Kind::volume || kind == Kind::brightness || kind == Kind::battery || kind == Kind::airPods
           || kind == Kind::weather;
}

QRectF hanging(const ShelfScreen& screen, QSizeF size)
{
    return {screen.frame.center().x() - size.width() / 2, screen.frame.top(), size.width(), size.height()};
}

} // namespace

double ShelfNotchMetrics::compactSide(ShelfActivityKind kind)
{
    switch (kind) {
    case Kind::volume: return 80;
    case Kind::brightness:
    case Kind::battery:
    case Kind::weather: return 96;
    case Kind::airPods: return 130;
    // Kinds not listed, including newly added ones, land here without a compiler warning, and
    // narrowCompactWidth() counts on this value.
    default: return 22;
    }
}

double ShelfNotchMetrics::agentCardHeight(int sessions)
{
    // No sessions need more height than one does. From three sessions on the height stays at 160.
    if (sessions <= 0)
        return 76;
    if (sessions == 1)
        return 66;
    return sessions == 2 ? 112 : 160;
}

QSizeF ShelfNotchMetrics::hoverContent(ShelfActivityKind kind, int agentSessions)
{
    switch (kind) {
    case Kind::volume:
    case Kind::brightness:
    case Kind::deviceUse: return {304, 0};
    case Kind::battery:
    case Kind::airPods:
    case Kind::music:
    case Kind::weather: return {320, 130};
    case Kind::calendar: return {320, 160};
    case Kind::agents: return {320, agentCardHeight(agentSessions)};
    case Kind::focus: return {320, 84};
    case Kind::notice:
    case Kind::itemUpdate: return {320, 66};
    // Leaves the switch for the size below it. With no default label, a compiler can warn when a
    // new kind has no size.
    case Kind::approval: break;
    }
    return {440, 176};
}

double ShelfTrayMetrics::height(double headerHeight)
{
    return std::ceil(headerHeight + padding + spacing + unitHeight + padding);
}

std::vector<ShelfScreen> ShelfGeometry::targets(const std::vector<ShelfScreen>& screens,
                                                std::optional<ShelfScreenId> focused,
                                                const ShelfPreferences& preferences)
{
    if (screens.empty())
        return {};
    // The ids are compared as optionals, so an empty `focused` matches no screen. That case and an
    // id that is not in the list both fall back to the first screen, which exists because an empty
    // list has already returned.
    const auto found =
        std::ranges::find(screens, focused, [](const ShelfScreen& screen) { return std::optional(screen.id); });
    const ShelfScreen& focusedScreen = found == screens.end() ? screens.front() : *found;
    const bool withoutNotch = preferences.display.showOnScreensWithoutNotch;
    const auto suitable = [&](const ShelfScreen& screen) { return screen.hasNotch() || withoutNotch; };

    switch (preferences.display.targetMode) {
    case ShelfDisplayTargetMode::followFocused:
        // An unsuitable focused screen yields no island at all, rather than one on another screen.
        return suitable(focusedScreen) ? std::vector{focusedScreen} : std::vector<ShelfScreen>{};
    case ShelfDisplayTargetMode::preferNotch:
        // The first notched screen in list order wins, even if another notched screen has the
        // focus. The preference for screens without a notch matters only when none has one.
        if (const auto notched = std::ranges::find_if(screens, &ShelfScreen::hasNotch); notched != screens.end())
            return {*notched};
        return withoutNotch ? std::vector{focusedScreen} : std::vector<ShelfScreen>{};
    case ShelfDisplayTargetMode::allSuitable: break;
    }
    std::vector<ShelfScreen> all;
    std::ranges::copy_if(screens, std::back_inserter(all), suitable);
    return all;
}

QRectF ShelfGeometry::envelope(const ShelfScreen& screen)
{
    const QSizeF area = screen.frame.size();
    QSizeF wanted = ShelfNotchMetrics::envelopeSize;
    if (!screen.hasNotch()) {
        // The room for the overview of the largest island.
        const ShelfTrayOverviewMetrics overview =
            ShelfIslandLayout(screen, ShelfIslandSize::large, ShelfIslandShape::flat).overview();
        wanted = {overview.widgetWidth + 2 * overview.historyColumnWidth + 132, overview.columnHeight + 194};
    }
    // The envelope never exceeds the screen. Its left edge and width are rounded separately, so
    // both are whole pixels.
    const double width = std::min(wanted.width(), area.width());
    const double height = std::min(wanted.height(), area.height());
    return {std::round(screen.frame.center().x() - width / 2), screen.frame.top(), std::round(width), height};
}

ShelfShape ShelfGeometry::shape(const ShelfScreen& screen, ShelfPresentationState state, int agentSessions,
                                bool lyricStrip)
{
    const double notch = screen.notchWidth;
    const double menuBar = screen.menuBarHeight;
    ShelfShape outline;
    if (state.isIdle()) {
        // Slightly smaller than the notch and menu bar: a notch of 200 with a menu bar of 32 gives
        // 198 by 31.
        outline = {.size = {std::max(notch - 2, 0.0), menuBar - 1}, .earRadius = 0, .bottomRadius = 10};
    } else if (state.isTray()) {
        outline = {.size = {648, ShelfTrayMetrics::height(menuBar)}, .earRadius = 12, .bottomRadius = 28};
    } else if (state.isHover()) {
        // A hover state always holds a kind, so the optional can be dereferenced. For the battery
        // card with a notch of 200 and a menu bar of 32, the width is max(200, 340) + 20 = 360 and
        // the height 32 + 130 + 10 = 172.
        const QSizeF content = ShelfNotchMetrics::hoverContent(*state.kind(), agentSessions);
        outline = {.size = {std::max(notch, content.width() + 20) + 20, menuBar + content.height() + 10},
                   .earRadius = 10,
                   .bottomRadius = 24};
    } else if (state.kind() == Kind::music && lyricStrip) {
        outline = {.size = {lyricStripWidth(screen), menuBar + ShelfNotchMetrics::lyricStripHeight},
                   .earRadius = 6,
                   .bottomRadius = 12};
    } else {
        // Idle, tray and hover are handled above, so the state is compact here and has a kind.
        // Volume beside a notch of 200 gives 200 + 2 * 96 + 12 = 404.
        const double side = ShelfNotchMetrics::compactSide(*state.kind());
        outline = {.size = {notch + 2 * (side + 16) + 12, menuBar}, .earRadius = 6, .bottomRadius = 10};
    }
    // One cap for all states, on the width alone; the height is left as computed.
    outline.size.setWidth(capped(screen, outline.size.width()));
    return outline;
}

QRectF ShelfGeometry::frame(const ShelfScreen& screen, ShelfPresentationState state, int agentSessions, bool lyricStrip)
{
    return hanging(screen, shape(screen, state, agentSessions, lyricStrip).size);
}

QRectF ShelfGeometry::visibleFrame(const ShelfScreen& screen, const VisibleIsland& island)
{
    if (screen.hasNotch())
        return frame(screen, island.state, island.agentSessions, island.lyricStrip);
    // The drawn island's frame already carries its ears and the gap above a floating island.
    return ShelfIslandLayout(screen, island.island, island.islandShape)
        .frame(island.state, island.shrinkWhenIdle, island.agentSessions, island.pillTextWidth, island.islandHovered);
}

double ShelfGeometry::companionSize(const ShelfScreen& screen)
{
    return std::round(screen.menuBarHeight * 1.15);
}

std::optional<QRectF> ShelfGeometry::companionFrame(const ShelfScreen& screen, ShelfPresentationState state,
                                                    ShelfCompanionSide side, bool lyricStrip)
{
    // The companion has a place only beside a collapsed island at a notch; a card or the tray
    // leaves it none.
    if (!screen.hasNotch() || side == ShelfCompanionSide::hidden || !state.isCollapsed())
        return std::nullopt;
    double island = idleWidth(screen);
    if (const std::optional<Kind> kind = state.kind()) {
        if (hasWideCompactIsland(*kind))
            return std::nullopt;
        // The strip counts for music alone, as in shape(), so the flag does not move the companion
        // away from other narrow islands.
        island = narrowCompactWidth(screen, lyricStrip && kind == Kind::music);
    }
    const double width = 0.84 * companionSize(screen);
    const double middle = screen.frame.center().x();
    // The companion touches the island: its left edge meets the island's right edge, or the other
    // way round. With an idle width of 198, the right one starts 99 from the middle.
    const double x = side == ShelfCompanionSide::right ? middle + island / 2 : middle - island / 2 - width;
    return QRectF(x, screen.frame.top(), width, screen.menuBarHeight);
}

ShelfGeometry::CompanionSlots ShelfGeometry::companionSlots(const ShelfScreen& screen, bool lyricStrip)
{
    const double idle = idleWidth(screen);
    // A slot runs from the idle island's edge to the far side of a companion beside the narrow
    // compact island, so it covers both positions and does not change as the island switches
    // between them. With a notch of 200 and a menu bar of 24, that is (288 - 198) / 2 + 0.84 * 28
    // = 68.52.
    const double width = (narrowCompactWidth(screen, lyricStrip) - idle) / 2 + 0.84 * companionSize(screen);
    const double middle = screen.frame.center().x();
    const double top = screen.frame.top();
    return {.right = QRectF(middle + idle / 2, top, width, screen.menuBarHeight),
            .left = QRectF(middle - idle / 2 - width, top, width, screen.menuBarHeight)};
}

} // namespace Pellmora
