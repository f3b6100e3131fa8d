#pragma once

#include <QObject>

namespace Pellmora {

/// Whether the active window fills its screen, followed as it changes.
class ShelfFullscreenWatch : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual bool activeWindowIsFullscreen() const = 0;

Q_SIGNALS:
    void changed();
};

class InertShelfFullscreenWatch final : public ShelfFullscreenWatch {
public:
    [[nodiscard]] bool activeWindowIsFullscreen() const override { return false; }
};

} // namespace Pellmora
