#pragma once

#include <QString>

#include <functional>

struct _GSettings; // NOLINT(bugprone-reserved-identifier)

namespace Pellmora {

/// The appearance that is chosen in GSettings. Where its schema is not installed, that is light and animated.
class InterfaceSettings {
public:
    explicit InterfaceSettings(std::function<void()> changed);
    ~InterfaceSettings();
    Q_DISABLE_COPY_MOVE(InterfaceSettings)

    [[nodiscard]] bool prefersDark() const;
    [[nodiscard]] bool reducesMotion() const;

private:
    /// The value as GSettings prints it; empty for a key that this version of the schema lacks.
    [[nodiscard]] QString printed(const char* key) const;

    std::function<void()> m_changed;
    _GSettings* m_settings = nullptr;
};

} // namespace Pellmora
