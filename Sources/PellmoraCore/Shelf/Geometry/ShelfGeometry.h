#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

/// Where the shelf's panels and islands go: the screens that get a panel, the panel's frame, and on a screen with a
/// notch the island's outline, its frames and the companion beside it. Lengths are logical pixels.
///
/// Frames are in Qt's global coordinates, y growing downwards: each hangs from its screen frame's top() and is centred
/// horizontally on the screen.
namespace Pellmora {

struct ShelfPreferences;

/// The island's outline on a notched screen: a body hanging from the top edge whose top corners flare outwards into
/// the menu bar as concave ears.
struct ShelfShape {
    /// Ears included.
    QSizeF size;
    double earRadius = 0;
    double bottomRadius = 0;

    [[nodiscard]] double bodyWidth() const { return size.width() - 2 * earRadius; }

    friend bool operator==(const ShelfShape&, const ShelfShape&) = default;
};

namespace ShelfNotchMetrics {

constexpr double edgeInset = 8;
constexpr double notchGap = 8;
constexpr double hoverInset = 10;
constexpr QSizeF envelopeSize{760, 320};
constexpr double lyricStripHeight = 24;
constexpr double lyricStripWidth = 380;

/// Each side area of the compact island beside the notch.
[[nodiscard]] double compactSide(ShelfActivityKind kind);
[[nodiscard]] double agentCardHeight(int sessions);
/// The card's content in the hover state.
[[nodiscard]] QSizeF hoverContent(ShelfActivityKind kind, int agentSessions);

} // namespace ShelfNotchMetrics

namespace ShelfTrayMetrics {

constexpr double width = 624;
constexpr double contentWidth = 592;
constexpr double unitHeight = 108;
constexpr double widgetWidth = 288;
constexpr double padding = 9.6;
constexpr double spacing = 14.4;
constexpr double outerPadding = 6;
constexpr double controlSize = 30;
constexpr double cardSide = 76.8;

/// The tray under a header of `headerHeight`, up to the next whole pixel.
[[nodiscard]] double height(double headerHeight);

} // namespace ShelfTrayMetrics

namespace ShelfGeometry {

/// The screens that get a panel, in the order of `screens`. With no focused screen, or one that is not in the list,
/// the first screen counts as focused.
[[nodiscard]] std::vector<ShelfScreen> targets(const std::vector<ShelfScreen>& screens,
                                               std::optional<ShelfScreenId> focused,
                                               const ShelfPreferences& preferences);
/// The panel's frame on a screen; the island animates inside it.
[[nodiscard]] QRectF envelope(const ShelfScreen& screen);
/// The island's outline on a notched screen; `lyricStrip` says that the compact music island carries a lyric line.
[[nodiscard]] ShelfShape shape(const ShelfScreen& screen, ShelfPresentationState state, int agentSessions,
                               bool lyricStrip);
/// That outline placed at the top centre of the screen.
[[nodiscard]] QRectF frame(const ShelfScreen& screen, ShelfPresentationState state, int agentSessions, bool lyricStrip);

/// What the island shows of itself on any screen, drawn or notched.
struct VisibleIsland {
    ShelfPresentationState state;
    bool shrinkWhenIdle = false;
    ShelfIslandSize island = ShelfIslandSize::medium;
    ShelfIslandShape islandShape = ShelfIslandShape::flat;
    int agentSessions = 0;
    bool lyricStrip = false;
    double pillTextWidth = 0;
    bool islandHovered = false;
};
/// The area that the island really covers.
[[nodiscard]] QRectF visibleFrame(const ShelfScreen& screen, const VisibleIsland& island);

/// The companion's side, rounded to a whole pixel.
[[nodiscard]] double companionSize(const ShelfScreen& screen);
/// Where the companion sits beside a narrow island on a notched screen; none where it has no place.
[[nodiscard]] std::optional<QRectF> companionFrame(const ShelfScreen& screen, ShelfPresentationState state,
                                                   ShelfCompanionSide side, bool lyricStrip);

/// The two areas in which the companion may appear on a notched screen: from the idle island's edge to the far edge of
/// a companion beside the compact island.
struct CompanionSlots {
    QRectF right;
    QRectF left;

    friend bool operator==(const CompanionSlots&, const CompanionSlots&) = default;
};
[[nodiscard]] CompanionSlots companionSlots(const ShelfScreen& screen, bool lyricStrip);

} // namespace ShelfGeometry

} // namespace Pellmora
