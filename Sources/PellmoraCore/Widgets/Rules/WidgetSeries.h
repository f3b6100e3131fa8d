#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>

#include <QList>

namespace Pellmora {

/// The rolling values of a graph node. Copies are cheap.
struct WidgetSeries {
    struct Range {
        double low = 0;
        double high = 0;

        /// How far up the range the value lies, from 0 to 1.
        [[nodiscard]] double level(double value) const;
        bool operator==(const Range&) const = default;
    };

    explicit WidgetSeries(qsizetype lineCount = GraphSettings::maxLines);

    /// One list for each line, oldest value first.
    QList<QList<double>> lines;
    /// The extremes of all values that ever arrived, kept or not.
    std::optional<Range> seen;

    /// Adds the finite values, then cuts the line to its last `keeping`.
    void append(QList<double> values, qsizetype line, qsizetype keeping);
    [[nodiscard]] bool isEmpty() const;
    /// What the chart spans.
    [[nodiscard]] Range range(const GraphSettings& settings) const;

    bool operator==(const WidgetSeries&) const = default;
};

} // namespace Pellmora
