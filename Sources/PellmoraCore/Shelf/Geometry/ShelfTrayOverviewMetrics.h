#pragma once

#include <QSizeF>
#include <QtGlobal>

#include <algorithm>

namespace Pellmora {

/// The card grid of one history column in the tray's overview.
struct ShelfCardGrid {
    qint64 columns = 1;
    qint64 rows = 1;
    /// What is left under the card rows for the AirDrop strip.
    double airDropHeight = 0;

    /// The rows that stay while the AirDrop strip shows.
    [[nodiscard]] qint64 rowsWithAirDrop() const { return std::max<qint64>(rows - 1, 1); }

    friend bool operator==(const ShelfCardGrid&, const ShelfCardGrid&) = default;
};

/// The overview of the expanded tray at one scale: a column of tray widgets beside two history columns.
struct ShelfTrayOverviewMetrics {
    double widgetWidth = 0;
    double historyColumnWidth = 0;
    double columnHeight = 0;
    ShelfCardGrid grid{};

    /// `scale` is at least 1 wherever the shelf lays out its tray; any other value still gives a grid of one card.
    explicit ShelfTrayOverviewMetrics(double scale);

    /// Each of two widgets stacked in the widget column, with a gap between them.
    [[nodiscard]] double stackedWidgetHeight() const { return (columnHeight - 12) * 0.5; }
    /// The whole overview: the columns with the tray's padding, their gaps and the menu bar row.
    [[nodiscard]] QSizeF size() const;

    friend bool operator==(const ShelfTrayOverviewMetrics&, const ShelfTrayOverviewMetrics&) = default;
};

} // namespace Pellmora
