#pragma once

#include <QString>

#include <optional>

namespace Pellmora::Footprint {

struct Figure {
    QString name;
    QString unit{};
    double value = 0;
    /// The same figure for the plain panel.
    std::optional<double> yardstick{};
    /// The most that the value may be.
    std::optional<double> target{};
};

/// Prints figures as the rows of a Markdown table, as they come.
class Report {
public:
    Report();

    void add(const Figure& figure);
    [[nodiscard]] bool meetsTargets() const { return m_meetsTargets; }

private:
    bool m_meetsTargets = true;
};

} // namespace Pellmora::Footprint
