/*
 * Scales the overview's columns, then fills them with cards of fixed size, so a larger scale
 * yields more cards, not larger ones.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfTrayOverviewMetrics.h>

#include <PellmoraCore/Shelf/Geometry/ShelfDisplayMetrics.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

namespace {

using namespace ShelfDisplayMetrics;

constexpr double cardSide = 76.8;

/// Whole cards that fit, toward zero; a quotient that is not finite fits none.
qint64 wholeCards(double quotient)
{
    // Converting a double outside the integer's range is undefined, hence the clamp before the
    // cast.
    return std::isfinite(quotient) ? static_cast<qint64>(std::clamp(quotient, -1e9, 1e9)) : 0;
}

} // namespace

ShelfTrayOverviewMetrics::ShelfTrayOverviewMetrics(double scale)
    : widgetWidth(std::round(288 * scale))
    , historyColumnWidth(std::round(350 * scale))
    , columnHeight(std::round(268 * scale))
{
    // n cards have only n - 1 gaps, so one gap is added to the space before dividing by card plus
    // gap.
    const qint64 columns =
        wholeCards((historyColumnWidth - 2 * cardGridPadding + cardGridSpacing) / (cardSide + cardGridSpacing));
    const qint64 rows =
        wholeCards((columnHeight - 2 * cardGridPadding + cardGridRowSpacing) / (cardSide + cardGridRowSpacing));
    grid.columns = std::max<qint64>(columns, 1);
    grid.rows = std::max<qint64>(rows, 1);
    // One row fewer than fits, as in rowsWithAirDrop(); the strip gets the height this frees.
    const auto keptRows = static_cast<double>(std::max<qint64>(rows - 1, 1));
    grid.airDropHeight = columnHeight
                         - (keptRows * (cardSide + cardGridRowSpacing) - cardGridRowSpacing + 2 * cardGridPadding)
                         - airDropSpacing;
}

QSizeF ShelfTrayOverviewMetrics::size() const
{
    // The history column counts twice below, each with its gap.
    constexpr double headerHeight = 66;
    return {widgetWidth + 2 * trayPadding + 2 * (historyColumnWidth + columnSpacing),
            columnHeight + headerHeight + columnSpacing + menuBarRowHeight};
}

} // namespace Pellmora
