#pragma once

#include <PellmoraCore/Configuration/BarPreferences.h>
#include <PellmoraCore/Layout/ItemRegion.h>

#include <QList>
#include <QRectF>
#include <QSet>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace Pellmora {

/// The spacing of the secondary bar, the panel below the menu bar that shows hidden items in a row.
struct SecondaryBarMetrics {
    double itemSpacing = 0;
    double horizontalPadding = 0;
    double verticalPadding = 0;

    static const SecondaryBarMetrics standard;

    [[nodiscard]] double barWidth(double itemsWidth, std::ptrdiff_t count) const;

    bool operator==(const SecondaryBarMetrics&) const = default;
};

inline constexpr SecondaryBarMetrics SecondaryBarMetrics::standard{
    .itemSpacing = 10, .horizontalPadding = 10, .verticalPadding = 6};

/// What the bar is asked to show. The first two include visible items that something covers.
enum class SecondaryBarContent { hidden, allHidden, alwaysHidden };

struct SecondaryBarCandidate {
    QUuid id;
    double width = 0;
    ItemRegion region = ItemRegion::visible;
    bool obscured = false; ///< In the visible section, but not to be seen on the menu bar.

    bool operator==(const SecondaryBarCandidate&) const = default;
};

struct SecondaryBarDecision {
    bool isShown = false;
    QList<QUuid> barItems{};
    QList<QUuid> rightOfVisible{}; ///< Didn't fit, and are shown in the menu bar instead.
    QList<QUuid> omitted{};

    [[nodiscard]] static SecondaryBarDecision hidden() { return {}; }

    bool operator==(const SecondaryBarDecision&) const = default;
};

/// Decides which items the secondary bar shows, and how many of them fit.
namespace SecondaryBarLayout {

struct ItemWidth {
    QUuid id;
    double width = 0;
};

struct ItemWindow {
    QUuid id;
    std::optional<std::uint32_t> window;
    std::optional<QRectF> frame;
};

/// The content that an Option-click on our status item asks for.
[[nodiscard]] SecondaryBarContent optionClick(OptionClickScope scope);
[[nodiscard]] bool usesBar(bool hasNotch, const BarPreferences& preferences);
/// The items that can be seen on some display.
[[nodiscard]] QSet<QUuid> seen(const QList<ItemWindow>& items, const QSet<std::uint32_t>& onScreen,
                               const QList<QRectF>& displays);
[[nodiscard]] SecondaryBarDecision decide(SecondaryBarContent content, const QList<SecondaryBarCandidate>& candidates,
                                          double availableWidth, bool showOnRightWhenTight,
                                          const SecondaryBarMetrics& metrics = SecondaryBarMetrics::standard);
[[nodiscard]] SecondaryBarDecision fit(const QList<ItemWidth>& items, double availableWidth, bool showOnRightWhenTight,
                                       const SecondaryBarMetrics& metrics = SecondaryBarMetrics::standard);

} // namespace SecondaryBarLayout

} // namespace Pellmora
