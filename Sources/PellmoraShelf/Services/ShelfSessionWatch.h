#pragma once

#include <PellmoraCore/Shelf/Session/ShelfSessionState.h>

#include <QObject>

namespace Pellmora {

/// Follows sleep, the displays' power, the console session and the lock. Without anything to ask, the session counts as
/// available.
class ShelfSessionWatch : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual ShelfSessionState state() const = 0;

Q_SIGNALS:
    void changed();
};

/// Always available.
class InertShelfSessionWatch final : public ShelfSessionWatch {
public:
    [[nodiscard]] ShelfSessionState state() const override { return {}; }
};

} // namespace Pellmora
