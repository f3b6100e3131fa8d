#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

/// The built-in panel's brightness from the kernel's backlight devices. Reads are a few small files, cheap enough for
/// the main thread.
class BacklightReader {
public:
    explicit BacklightReader(QString root = QStringLiteral("/sys/class/backlight"));

    /// 0 to 1; none without a built-in panel or a readable level.
    [[nodiscard]] std::optional<double> read() const;

private:
    QString m_root;
};

} // namespace Pellmora
