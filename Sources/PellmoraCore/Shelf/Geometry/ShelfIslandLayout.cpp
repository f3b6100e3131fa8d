/*
 * Derives the drawn island's measures from one screen, one island size and one shape, and stores
 * no results: each call computes afresh. screenScale() turns the base table into idleSize() and
 * activitySize(), and the insets, text sizes, collapsed radii and companion measures are
 * proportions of those heights. size() then picks the body for a state and caps it to the screen,
 * and frame() and menuBarFootprint() add the ears. Several proportions are repeated between
 * methods, so a change to one has to be carried to its partners.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfIslandLayout.h>

#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraFoundation/CaseTable.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Pellmora {

namespace {

using Kind = ShelfActivityKind;

/// The island's sizes on a 1920 × 1080 screen.
struct BaseSize {
    ShelfIslandSize size;
    QSizeF idle;
    QSizeF activity;
};

constexpr auto baseSizes = std::to_array<BaseSize>({
    {ShelfIslandSize::small, {160, 32}, {340, 38}},
    {ShelfIslandSize::medium, {200, 38}, {400, 46}},
    {ShelfIslandSize::large, {260, 46}, {480, 56}},
});
// An island size added without its row fails the build, not a lookup at run time.
static_assert(CaseTable::coversEachCase(baseSizes, &BaseSize::size));

/// The card of each kind on the island.
QSizeF hoverCard(Kind kind, int agentSessions, double cardScale)
{
    switch (kind) {
    case Kind::music: {
        // Only the content scales: the inset is added after rounding and is the same at every
        // scale.
        const QSizeF content = ShelfDisplayMetrics::musicCardContent;
        const double inset = 2 * ShelfDisplayMetrics::cardInset;
        return {std::round(content.width() * cardScale) + inset, std::round(content.height() * cardScale) + inset};
    }
    case Kind::battery:
    case Kind::airPods:
    case Kind::weather: return {388, 158};
    case Kind::calendar: return {388, 188};
    case Kind::agents:
        // The card without sessions is taller than the card with one, 104 against 94, and from
        // three sessions on the height stays at 188.
        return {388, agentSessions <= 0 ? 104.0 : agentSessions == 1 ? 94.0 : agentSessions == 2 ? 140.0 : 188.0};
    case Kind::focus: return {388, 112};
    case Kind::notice:
    case Kind::itemUpdate: return {388, 94};
    case Kind::approval: return {508, 204};
    case Kind::volume:
    case Kind::brightness:
    case Kind::deviceUse: break;
    }
    return {372, 28};
}

} // namespace

bool ShelfDisplayMetrics::hasText(ShelfActivityKind kind)
{
    // Without a default label, a compiler that warns about unhandled cases points out a new kind.
    // The answer steers activityWidth(), side() and companionSlot() together: a text kind widens
    // with its text and has a slot for the companion, a readout has neither.
    switch (kind) {
    case Kind::volume:
    case Kind::brightness:
    case Kind::battery:
    case Kind::airPods:
    case Kind::weather: return false;
    case Kind::music:
    case Kind::calendar:
    case Kind::agents:
    case Kind::focus:
    case Kind::notice:
    case Kind::deviceUse:
    case Kind::approval:
    case Kind::itemUpdate: break;
    }
    return true;
}

ShelfIslandLayout::ShelfIslandLayout(const ShelfScreen& screen, ShelfIslandSize size, ShelfIslandShape shape)
    : m_screen(screen)
    , m_size(size)
    , m_shape(shape)
{
}

double ShelfIslandLayout::screenScale() const
{
    // The tighter dimension decides: a 3440 × 1440 screen gets 1440 / 1080 = 1.33, not 1.79.
    const double ratio = std::min(m_screen.frame.height() / 1080, m_screen.frame.width() / 1920);
    // NaN compares false with both bounds and would pass through the clamp, so it becomes 1 first.
    return std::clamp(std::isnan(ratio) ? 1 : ratio, 0.8, 2.0);
}

QSizeF ShelfIslandLayout::idleSize() const
{
    const QSizeF base = CaseTable::row(baseSizes, m_size).idle;
    const double scale = screenScale();
    // The menu bar's height is the lower limit, so the resting island is never shorter than the
    // bar it covers.
    return {std::round(base.width() * scale), std::max(m_screen.menuBarHeight, std::round(base.height() * scale))};
}

QSizeF ShelfIslandLayout::activitySize() const
{
    const QSizeF base = CaseTable::row(baseSizes, m_size).activity;
    const double scale = screenScale();
    // Taking the idle height as lower limit keeps the island from shrinking when an activity
    // starts: under a menu bar of 44 a small island is 44 high in both states, not 38.
    return {std::round(base.width() * scale), std::max(idleSize().height(), std::round(base.height() * scale))};
}

double ShelfIslandLayout::edgeInset() const
{
    // The first term is the margin that artwork() leaves above and below itself. At a height of 46
    // the inset is 5 + 4 = 9 and the artwork 46 - 10 = 36.
    return std::round(0.11 * activitySize().height()) + 4;
}

double ShelfIslandLayout::artwork() const
{
    const double height = activitySize().height();
    return height - 2 * std::round(0.11 * height);
}

bool ShelfIslandLayout::stacksText() const
{
    return activitySize().height() >= 42;
}

double ShelfIslandLayout::titleSize() const
{
    // The lower limit of 14 holds for small pills: 0.3 × 38 rounds to 11 and becomes 14, while a
    // height of 56 gives 17.
    return std::max(std::round(0.3 * activitySize().height()), 14.0);
}

double ShelfIslandLayout::detailSize() const
{
    return stacksText() ? titleSize() - 2 : titleSize();
}

double ShelfIslandLayout::maximumActivityWidth() const
{
    return std::round(ShelfDisplayMetrics::maximumWidthRatio * activitySize().width());
}

double ShelfIslandLayout::maximumTextWidth() const
{
    // Solves the sum in activityWidth() for the text, so a text of exactly this width fills the
    // widest pill.
    return maximumActivityWidth() - 2 * (artwork() + edgeInset() + ShelfDisplayMetrics::pillTextPadding);
}

double ShelfIslandLayout::cardScale() const
{
    // Starts from the table's height, not activitySize(), so a tall menu bar doesn't enlarge the
    // cards. 46 is the medium height: at screen scale 1 a large island gives 56 / 46 = 1.22, and a
    // small one is held at 1.
    return std::max(screenScale() * CaseTable::row(baseSizes, m_size).activity.height() / 46, 1.0);
}

ShelfTrayOverviewMetrics ShelfIslandLayout::overview() const
{
    return ShelfTrayOverviewMetrics(cardScale());
}

bool ShelfIslandLayout::usesOverview() const
{
    // If either the width or the height test fails, size() falls back to the fixed tray of 624 ×
    // 172.
    const QSizeF overviewSize = overview().size();
    const double ears = m_shape == ShelfIslandShape::flared ? 2 * ShelfDisplayMetrics::expandedEarRadius : 0;
    return m_screen.frame.width() >= overviewSize.width() + ears + ShelfDisplayMetrics::screenMargin
           && overviewSize.height() <= 0.6 * m_screen.frame.height();
}

double ShelfIslandLayout::hoverBulge() const
{
    return std::round(0.14 * idleSize().height());
}

double ShelfIslandLayout::topInset() const
{
    if (m_shape != ShelfIslandShape::floating)
        return 0;
    const double scale = screenScale();
    // 0.8 is the lower bound of screenScale(), so the fixed gap applies to the smallest scale
    // alone.
    return scale <= 0.8 ? 5 : std::round(ShelfDisplayMetrics::floatingGap * scale);
}

double ShelfIslandLayout::activityWidth(ShelfActivityKind kind, bool shrinkWhenIdle, double textWidth) const
{
    const double width = activitySize().width();
    if (ShelfDisplayMetrics::hasText(kind)) {
        const double wanted =
            std::ceil(textWidth + 2 * (artwork() + edgeInset()) + 2 * ShelfDisplayMetrics::pillTextPadding);
        // A text that could not be measured takes the plain width.
        return std::isfinite(wanted) ? std::min(std::max(wanted, width), maximumActivityWidth()) : width;
    }
    // shrinkWhenIdle narrows readouts as well, but the limit below leaves each side at least the
    // reading's width: put into side(), that limit gives back exactly 96, or 130 for AirPods.
    const double wanted = std::round(shrinkWhenIdle ? ShelfDisplayMetrics::readoutWidthRatio * width : width);
    const double reading = kind == Kind::airPods ? 130 : 96;
    return std::max(wanted, 2 * (reading + edgeInset()) + 2 * ShelfDisplayMetrics::pillTextPadding);
}

double ShelfIslandLayout::side(ShelfActivityKind kind, double width) const
{
    if (ShelfDisplayMetrics::hasText(kind))
        return artwork();
    return (width - 2 * edgeInset() - 2 * ShelfDisplayMetrics::pillTextPadding) * 0.5;
}

double ShelfIslandLayout::earWidth(ShelfPresentationState state) const
{
    if (m_shape != ShelfIslandShape::flared)
        return 0;
    // Both ears together, so each branch must stay twice what earRadius() returns for the same
    // state.
    return state.isCollapsed() ? 2 * std::round(0.22 * activitySize().height())
                               : 2 * ShelfDisplayMetrics::expandedEarRadius;
}

QSizeF ShelfIslandLayout::size(ShelfPresentationState state, bool shrinkWhenIdle, int agentSessions, double textWidth,
                               bool hovered) const
{
    QSizeF body;
    // The order matters: the last two branches dereference state.kind(), so idle and tray have to
    // be sorted out before them.
    if (state.isIdle()) {
        // Without shrinkWhenIdle the idle island keeps the activity's width and only its height is
        // the idle one.
        body = {shrinkWhenIdle ? idleSize().width() : activitySize().width(), idleSize().height()};
    } else if (state.isTray()) {
        body = usesOverview() ? overview().size() : QSizeF(624, 172);
    } else if (!state.isHover()) {
        body = {activityWidth(*state.kind(), shrinkWhenIdle, textWidth), activitySize().height()};
    } else {
        body = hoverCard(*state.kind(), agentSessions, cardScale());
    }
    if (hovered && state.isCollapsed())
        body.rheight() += hoverBulge();
    // Capped last, with the ears counted in, so that body, ears and margin together fit the
    // screen's width.
    body.setWidth(std::min(body.width(), m_screen.frame.width() - ShelfDisplayMetrics::screenMargin - earWidth(state)));
    return body;
}

double ShelfIslandLayout::earRadius(ShelfPresentationState state) const
{
    if (m_shape != ShelfIslandShape::flared)
        return 0;
    return state.isCollapsed() ? std::round(0.22 * activitySize().height()) : ShelfDisplayMetrics::expandedEarRadius;
}

double ShelfIslandLayout::topRadius(ShelfPresentationState state, QSizeF size) const
{
    if (m_shape != ShelfIslandShape::floating)
        return 0;
    // Half the height, matched by bottomRadius(), makes a collapsed floating island a capsule.
    // Pass the size that is drawn, hover bulge included, or the ends are no longer round.
    if (state.isCollapsed())
        return size.height() * 0.5;
    return state.isTray() ? ShelfDisplayMetrics::trayRadius : ShelfDisplayMetrics::cardRadius;
}

double ShelfIslandLayout::bottomRadius(ShelfPresentationState state, QSizeF size) const
{
    if (state.isCollapsed())
        return m_shape == ShelfIslandShape::floating ? size.height() * 0.5 : std::round(0.42 * size.height());
    return state.isTray() ? ShelfDisplayMetrics::trayRadius : ShelfDisplayMetrics::cardRadius;
}

QRectF ShelfIslandLayout::frame(ShelfPresentationState state, bool shrinkWhenIdle, int agentSessions, double textWidth,
                                bool hovered) const
{
    const QSizeF body = size(state, shrinkWhenIdle, agentSessions, textWidth, hovered);
    const double width = body.width() + earWidth(state);
    // The gap is part of the height, so the frame of a floating island still starts at the
    // screen's top edge. A medium flared pill 400 wide at scale 1 has 20 of ears and starts 210
    // left of the centre.
    return {m_screen.frame.center().x() - width / 2, m_screen.frame.top(), width, body.height() + topInset()};
}

QRectF ShelfIslandLayout::menuBarFootprint(ShelfPresentationState state, bool shrinkWhenIdle, double textWidth) const
{
    // Zero sessions and no hover are enough here, since both change only the height of the body
    // and this uses its width.
    const double width = size(state, shrinkWhenIdle, 0, textWidth, false).width() + earWidth(state);
    return {m_screen.frame.center().x() - width / 2, m_screen.frame.top(), width, m_screen.menuBarHeight};
}

double ShelfIslandLayout::companionSize(double height)
{
    return std::floor(1.28 * height);
}

double ShelfIslandLayout::companionBabySize(double height)
{
    // companionBabiesWidth() repeats this 0.62, and the two must agree.
    return std::round(0.62 * height);
}

std::optional<ShelfIslandCompanionSlot> ShelfIslandLayout::companionSlot(ShelfPresentationState state,
                                                                         double width) const
{
    if (state.isIdle()) {
        const double height = idleSize().height();
        return ShelfIslandCompanionSlot{.width = 1.4 * height, .height = height, .offsetX = 0};
    }
    // Cards, the tray and readouts have no slot. Idle has returned above, before the kind is
    // dereferenced.
    if (!state.isCollapsed() || !ShelfDisplayMetrics::hasText(*state.kind()))
        return std::nullopt;
    const double height = activitySize().height();
    // The slot ends where the side area at the positive end begins. For a pill of 400 × 46 the
    // offset is 200 - 9 - 36 - 23 = 132, so the slot runs from 109 to 155 and the side area from
    // 155 to 191.
    return ShelfIslandCompanionSlot{
        .width = height, .height = height, .offsetX = width * 0.5 - edgeInset() - artwork() - height * 0.5};
}

double ShelfIslandLayout::companionBabiesWidth(int count) const
{
    if (count <= 0)
        return 0;
    const double height = activitySize().height();
    // How far the row reaches beyond the slot: half a little companion, the first distance and the
    // further steps, less half the slot. At a height of 46 one takes 14.5 + 37 - 23 = 28.5 and
    // each further one adds 21. The 0.8 and 0.46 must match companionBabyCenters().
    return std::round(0.62 * height) * 0.5 + std::round(0.8 * height) + std::round(0.46 * height) * (count - 1)
           - height * 0.5;
}

std::vector<double> ShelfIslandLayout::companionBabyCenters(ShelfPresentationState state, double width, int count) const
{
    const std::optional<ShelfIslandCompanionSlot> slot = companionSlot(state, width);
    // Also keeps a negative count from turning into a huge size in reserve() below.
    if (!slot || count <= 0)
        return {};
    const double first = std::round(0.8 * slot->height);
    const double step = std::round(0.46 * slot->height);
    std::vector<double> centers;
    centers.reserve(static_cast<std::size_t>(count));
    // Beside an activity they line up on one side of the companion, at 95, 74 and 53 for the slot
    // at 132. On the idle island they alternate around the centre: a height of 38 gives 30, -30,
    // 47, -47.
    for (int index = 0; index < count; ++index) {
        if (!state.isIdle())
            centers.push_back(slot->offsetX - first - step * index);
        else
            centers.push_back((index % 2 == 0 ? 1 : -1) * (first + step * (index / 2)));
    }
    return centers;
}

ShelfIslandLayout islandLayout(const ShelfPreferences& preferences, const ShelfScreen& screen)
{
    return {screen, preferences.display.nonNotchIslandSize, preferences.display.nonNotchIslandShape};
}

ShelfPresentationState ShelfDisplayGeometry::pillState(ShelfPresentationState state,
                                                       std::optional<ShelfActivityKind> activity)
{
    // The tray has no pill of its own, so the caller's activity decides, or idle without one. A
    // card keeps its own kind and ignores `activity`; other states come back unchanged.
    if (state.isTray())
        return activity ? ShelfPresentationState::compact(*activity) : ShelfPresentationState::idle();
    if (state.isHover())
        return ShelfPresentationState::compact(*state.kind());
    return state;
}

bool ShelfDisplayGeometry::usesDarkInk(const AppearanceColor& background)
{
    // The weights add up to 1, so a grey counts at its own value. With channels from 0 to 1, pure
    // green gives 0.72 and takes dark ink, pure red 0.21 and takes light.
    return 0.2126 * background.red + 0.7152 * background.green + 0.0722 * background.blue > 0.56;
}

} // namespace Pellmora
