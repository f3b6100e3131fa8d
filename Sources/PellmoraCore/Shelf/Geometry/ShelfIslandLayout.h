#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/Geometry/ShelfDisplayMetrics.h>
#include <PellmoraCore/Shelf/Geometry/ShelfTrayOverviewMetrics.h>
#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

/// The island that the shelf draws itself on a screen without a notch: every size, radius, inset and frame, from the
/// screen and the user's island size and shape. Lengths are logical pixels; "round" is half away from zero.
///
/// Frames are in Qt's global coordinates, y growing downwards: the island hangs from the screen frame's top().
namespace Pellmora {

struct ShelfPreferences;

/// Where the companion may stand on the island: `offsetX` is its centre's distance from the island's centre.
struct ShelfIslandCompanionSlot {
    double width = 0;
    double height = 0;
    double offsetX = 0;

    friend bool operator==(const ShelfIslandCompanionSlot&, const ShelfIslandCompanionSlot&) = default;
};

class ShelfIslandLayout {
public:
    ShelfIslandLayout(const ShelfScreen& screen, ShelfIslandSize size, ShelfIslandShape shape);

    [[nodiscard]] const ShelfScreen& screen() const { return m_screen; }
    [[nodiscard]] ShelfIslandSize islandSize() const { return m_size; }
    [[nodiscard]] ShelfIslandShape shape() const { return m_shape; }

    /// The screen's size against 1920 × 1080, within 0.8 … 2.
    [[nodiscard]] double screenScale() const;
    [[nodiscard]] QSizeF idleSize() const;
    [[nodiscard]] QSizeF activitySize() const;
    /// The side of the square artwork in a text pill.
    [[nodiscard]] double artwork() const;
    [[nodiscard]] double edgeInset() const;
    /// Title and detail on two lines.
    [[nodiscard]] bool stacksText() const;
    [[nodiscard]] double titleSize() const;
    [[nodiscard]] double detailSize() const;
    [[nodiscard]] double cardScale() const;
    [[nodiscard]] double maximumActivityWidth() const;
    [[nodiscard]] double maximumTextWidth() const;
    [[nodiscard]] ShelfTrayOverviewMetrics overview() const;
    /// The tray shows the overview only where it fits the screen.
    [[nodiscard]] bool usesOverview() const;
    /// How much taller a collapsed island grows under the pointer.
    [[nodiscard]] double hoverBulge() const;
    /// The gap above a floating island.
    [[nodiscard]] double topInset() const;

    /// The island's body, without ears and gap. `textWidth` is the measured width of the pill's text.
    [[nodiscard]] QSizeF size(ShelfPresentationState state, bool shrinkWhenIdle, int agentSessions, double textWidth,
                              bool hovered) const;
    /// Each side area of the pill beside its middle.
    [[nodiscard]] double side(ShelfActivityKind kind, double width) const;
    [[nodiscard]] double earRadius(ShelfPresentationState state) const;
    [[nodiscard]] double topRadius(ShelfPresentationState state, QSizeF size) const;
    [[nodiscard]] double bottomRadius(ShelfPresentationState state, QSizeF size) const;
    /// The island with its ears and gap, hanging from the top of the screen.
    [[nodiscard]] QRectF frame(ShelfPresentationState state, bool shrinkWhenIdle, int agentSessions, double textWidth,
                               bool hovered) const;
    /// The strip of the menu bar that the island covers.
    [[nodiscard]] QRectF menuBarFootprint(ShelfPresentationState state, bool shrinkWhenIdle, double textWidth) const;

    [[nodiscard]] static double companionSize(double height);
    [[nodiscard]] static double companionBabySize(double height);
    [[nodiscard]] std::optional<ShelfIslandCompanionSlot> companionSlot(ShelfPresentationState state,
                                                                        double width) const;
    [[nodiscard]] double companionBabiesWidth(int count) const;
    /// The little companions' centres from the island's centre, in order.
    [[nodiscard]] std::vector<double> companionBabyCenters(ShelfPresentationState state, double width, int count) const;

    friend bool operator==(const ShelfIslandLayout&, const ShelfIslandLayout&) = default;

private:
    [[nodiscard]] double activityWidth(ShelfActivityKind kind, bool shrinkWhenIdle, double textWidth) const;
    [[nodiscard]] double earWidth(ShelfPresentationState state) const;

    ShelfScreen m_screen;
    ShelfIslandSize m_size;
    ShelfIslandShape m_shape;
};

/// The layout of the preferences' island size and shape on `screen`.
[[nodiscard]] ShelfIslandLayout islandLayout(const ShelfPreferences& preferences, const ShelfScreen& screen);

namespace ShelfDisplayGeometry {

/// The state in which the compact pill is drawn: a card or the tray shows the pill of its activity.
[[nodiscard]] ShelfPresentationState pillState(ShelfPresentationState state, std::optional<ShelfActivityKind> activity);
/// Whether dark ink reads better on `background` than light ink.
[[nodiscard]] bool usesDarkInk(const AppearanceColor& background);

} // namespace ShelfDisplayGeometry

} // namespace Pellmora
