#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Pellmora {

/// A one-line message with a symbol, which the shelf shows for a few seconds.
struct ShelfNotice {
    static constexpr qsizetype maximumLength = 120;
    static constexpr std::array durations{3.0, 5.0, 10.0, 20.0};

    /// Joins the lines, cuts the text and takes the nearest of `durations`. None when no text is left.
    [[nodiscard]] static std::optional<ShelfNotice> make(const QString& text, const QString& symbol, double duration);

    QString text;
    QString symbol;
    double duration = durations.front();

    bool operator==(const ShelfNotice&) const = default;
};

} // namespace Pellmora
