#include <PellmoraCore/Shelf/Geometry/ShelfTrayOverviewMetrics.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

namespace {

constexpr double gridPadding = 8;
constexpr double columnGap = 8;
constexpr double rowGap = 10;
constexpr double cardSide = 76.8;
constexpr double airDropGap = 6;

/// Whole cards that fit, toward zero; a quotient that is not finite fits none.
qint64 wholeCards(double quotient)
{
    return std::isfinite(quotient) ? static_cast<qint64>(std::clamp(quotient, -1e9, 1e9)) : 0;
}

} // namespace

ShelfTrayOverviewMetrics::ShelfTrayOverviewMetrics(double scale)
    : widgetWidth(std::round(288 * scale))
    , historyColumnWidth(std::round(350 * scale))
    , columnHeight(std::round(268 * scale))
{
    const qint64 columns = wholeCards((historyColumnWidth - 2 * gridPadding + columnGap) / (cardSide + columnGap));
    const qint64 rows = wholeCards((columnHeight - 2 * gridPadding + rowGap) / (cardSide + rowGap));
    grid.columns = std::max<qint64>(columns, 1);
    grid.rows = std::max<qint64>(rows, 1);
    const auto keptRows = static_cast<double>(std::max<qint64>(rows - 1, 1));
    grid.airDropHeight = columnHeight - (keptRows * (cardSide + rowGap) - rowGap + 2 * gridPadding) - airDropGap;
}

QSizeF ShelfTrayOverviewMetrics::size() const
{
    constexpr double trayPadding = 14;
    constexpr double columnSpacing = 12;
    constexpr double headerHeight = 66;
    constexpr double menuBarRowHeight = 56;
    return {widgetWidth + 2 * trayPadding + 2 * (historyColumnWidth + columnSpacing),
            columnHeight + headerHeight + columnSpacing + menuBarRowHeight};
}

} // namespace Pellmora
