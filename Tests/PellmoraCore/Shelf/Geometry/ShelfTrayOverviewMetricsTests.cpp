/*
 * Checks how the tray overview turns one scale into its columns, its card grid and its total size.
 * Columns grow with the scale, while cards keep their size, so a larger scale brings more cards.
 */
#include <PellmoraCore/Shelf/Geometry/ShelfTrayOverviewMetrics.h>

#include <gtest/gtest.h>

#include <limits>

namespace Pellmora {
namespace {

TEST(ShelfTrayOverviewMetrics, ScalesColumnsAndFitsWholeCards)
{
    // Measures are rounded first and then summed: at 56 / 46 the width is 351 + 2 × 426 + 52 =
    // 1255 and the height 326 + 134 = 460. A row of cards takes 86.8, so 268 holds three. AirDrop
    // costs one row and gets the rest: 268 - 2 × 86.8 - 12 = 82.4.
    const struct {
        double scale;
        double widget, history, column;
        qint64 columns, rows, rowsWithAirDrop;
        double airDrop, stacked;
        QSizeF size;
    } cases[] = {
        {1, 288, 350, 268, 4, 3, 2, 82.4, 128, {1040, 402}},
        {56.0 / 46, 351, 426, 326, 4, 3, 2, 140.4, 157, {1255, 460}},
        {2, 576, 700, 536, 8, 6, 5, 90, 262, {2028, 670}},
        // Too small for a single card still keeps one of each.
        {0.1, 29, 35, 27, 1, 1, 1, 27 - (86.8 - 10 + 16) - 6, 7.5, {151, 161}},
    };
    for (const auto& row : cases) {
        const ShelfTrayOverviewMetrics metrics(row.scale);
        EXPECT_EQ(metrics.widgetWidth, row.widget) << row.scale;
        EXPECT_EQ(metrics.historyColumnWidth, row.history) << row.scale;
        EXPECT_EQ(metrics.columnHeight, row.column) << row.scale;
        EXPECT_EQ(metrics.grid.columns, row.columns) << row.scale;
        EXPECT_EQ(metrics.grid.rows, row.rows) << row.scale;
        EXPECT_EQ(metrics.grid.rowsWithAirDrop(), row.rowsWithAirDrop) << row.scale;
        EXPECT_NEAR(metrics.grid.airDropHeight, row.airDrop, 1e-9) << row.scale;
        EXPECT_EQ(metrics.stackedWidgetHeight(), row.stacked) << row.scale;
        EXPECT_EQ(metrics.size(), row.size) << row.scale;
    }
}

TEST(ShelfTrayOverviewMetrics, ComparesByWhatItComputes)
{
    // 350 × 1.0001 still rounds to 350, so the two are equal although their scales differ.
    EXPECT_EQ(ShelfTrayOverviewMetrics(1), ShelfTrayOverviewMetrics(1.0001));
    EXPECT_NE(ShelfTrayOverviewMetrics(1), ShelfTrayOverviewMetrics(1.1));
    EXPECT_EQ((ShelfCardGrid{.columns = 3, .rows = 2}).rowsWithAirDrop(), 1);
    EXPECT_EQ((ShelfCardGrid{.columns = 3, .rows = 1}).rowsWithAirDrop(), 1);
    // A scale that is no number, or one beyond any screen, gives a grid that still has a card.
    for (const double scale :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        // Converting such a value to an integer is undefined in C++, so the grid has to limit it
        // before the conversion.
        const ShelfTrayOverviewMetrics metrics(scale);
        EXPECT_GE(metrics.grid.columns, 1);
        EXPECT_GE(metrics.grid.rows, 1);
    }
}

} // namespace
} // namespace Pellmora
