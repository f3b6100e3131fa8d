#pragma once

namespace Pellmora {

enum class Permission { accessibility, eventPosting, eventListening, screenCapture, automation };

/// What the desktop lets this program do.
class Permissions {
public:
    virtual ~Permissions() = default;

    [[nodiscard]] virtual bool isGranted(Permission permission) const = 0;

    /// Asks the user for a permission that is missing.
    virtual void request(Permission permission) = 0;

    /// Shows the place where the user grants or withdraws a permission.
    virtual void openSettings(Permission permission) = 0;
};

/// X11 lets every client do everything, so there is nothing to ask for and nothing to set.
class X11Permissions final : public Permissions {
public:
    [[nodiscard]] bool isGranted(Permission) const override { return true; }
    void request(Permission) override {}
    void openSettings(Permission) override {}
};

} // namespace Pellmora
