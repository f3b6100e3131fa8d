/*
 * Measures which side of the notch is free and publishes it for the companion. sync() runs or
 * stops a loop that calls measure(), which gathers the frames of the status items in view and the
 * right edge of the owning program's menus, and lets ShelfCompanionRules::side() choose between
 * the two seats. setSide() passes a result on just when it differs from the shelf's own.
 */
#include <PellmoraApp/Shelf/ShelfCompanionPlacement.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraCore/Shelf/Companion/ShelfCompanionRules.h>
#include <PellmoraCore/Shelf/Geometry/ShelfGeometry.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

namespace Pellmora {

ShelfCompanionPlacement::ShelfCompanionPlacement(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_loop(parts.clock, [this] { return m_parts.power.pollingInterval(measureInterval); }, [this] { measure(); })
{
}

void ShelfCompanionPlacement::sync(bool wanted)
{
    // The loop stops before the side is hidden, so that no later pass shows it again.
    m_loop.setWanted(wanted);
    if (!wanted)
        setSide(ShelfCompanionSide::hidden);
}

void ShelfCompanionPlacement::measure()
{
    if (!m_hooks.canPresent())
        return;
    const QList<Screen>& screens = m_parts.screens.all();
    const auto notched = std::ranges::find_if(screens, [](const Screen& screen) { return screen.notchWidth > 0; });
    if (notched == screens.end())
        return;
    const Screen& screen = *notched;

    m_parts.images.refreshLivePositions();
    QList<DiscoveredItem> shown;
    for (const QList<DiscoveredItem>& items : m_parts.mirror.liveMirror())
        shown.append(items);
    const QSet<QUuid> seen = Sightings::seenItems(
        {.screens = m_parts.screens, .windows = m_parts.windows, .mirror = m_parts.mirror, .images = m_parts.images},
        shown);
    QList<QRectF> occupied;
    for (const DiscoveredItem& item : shown) {
        if (!seen.contains(item.id))
            continue;
        // The live position wins; the frame from discovery stands in when there is none.
        const auto frame = m_parts.images.liveFrame(item).or_else([&] { return item.frame; });
        // Judged by the centre: on a screen spanning x 0 to 1512, an item at x 1500 and 30 wide
        // has its centre at 1515 and is left out.
        if (frame && screen.frame.contains(frame->center()))
            occupied.append(*frame);
    }

    const ShelfScreen shelfScreen{screen.id, screen.frame, screen.notchWidth, screen.menuBarFrame().height()};
    const bool lyricStrip = m_parts.document.appliedPreferences().shelf.extras.lyricsEnabled;
    const auto seats = ShelfGeometry::companionSlots(shelfScreen, lyricStrip);

    // The menus belong to whichever program owns the bar; a read that outlived that ownership says nothing.
    const ApplicationMenuBar menus(m_parts.accessibility);
    const std::int32_t owner = menus.ownerProcessID();
    const auto menuEdge = owner > 0 ? menus.rightEdge(owner, screen.frame) : std::nullopt;
    // If both reads give 0, the pass goes on without a menu edge.
    if (menus.ownerProcessID() != owner)
        return;
    setSide(ShelfCompanionRules::side(seats.right, seats.left, occupied, menuEdge));
}

void ShelfCompanionPlacement::setSide(ShelfCompanionSide side)
{
    if (m_hooks.side() != side)
        m_hooks.publishSide(side);
}

} // namespace Pellmora
