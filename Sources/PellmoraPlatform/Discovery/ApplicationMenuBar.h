#pragma once

#include <QRectF>

#include <cstdint>
#include <optional>

namespace Pellmora {

class Accessibility;

/// Reads how far an application's menus reach into the menu bar. Menus that can't be read in full give no edge at all.
class ApplicationMenuBar {
public:
    /// Menus and status items are looked for this far down from the top of a screen.
    static constexpr double bandHeight = 48;

    explicit ApplicationMenuBar(const Accessibility& accessibility);

    [[nodiscard]] std::int32_t ownerProcessID() const;
    [[nodiscard]] std::optional<double> ownerRightEdge(const QRectF& screen) const;
    [[nodiscard]] std::optional<double> rightEdge(std::int32_t processID, const QRectF& screen) const;

private:
    const Accessibility& m_accessibility;
};

} // namespace Pellmora
