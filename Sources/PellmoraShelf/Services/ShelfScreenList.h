#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>

#include <QObject>

#include <optional>
#include <vector>

namespace Pellmora {

/// The screens the shelf can show on, with ids that stay while a screen is connected, the primary first; and the
/// screen of the active window, if any.
class ShelfScreenList : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual std::vector<ShelfScreen> screens() const = 0;
    /// None is an answer: no window is active, or it lies on no screen.
    [[nodiscard]] virtual std::optional<ShelfScreenId> focusedScreen() const = 0;

Q_SIGNALS:
    void screensChanged();
    void focusedScreenChanged();
};

/// Knows no screen.
class InertShelfScreenList final : public ShelfScreenList {
public:
    [[nodiscard]] std::vector<ShelfScreen> screens() const override { return {}; }
    [[nodiscard]] std::optional<ShelfScreenId> focusedScreen() const override { return std::nullopt; }
};

} // namespace Pellmora
