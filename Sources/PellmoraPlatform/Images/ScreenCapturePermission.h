#pragma once

namespace Pellmora {

class Permissions;
class WindowList;

/// The permission that taking pictures of items and of the backdrop needs.
class ScreenCapturePermissionProviding {
public:
    virtual ~ScreenCapturePermissionProviding() = default;

    [[nodiscard]] virtual bool isGranted() const = 0;
    /// The user seems to have granted it, though this run of the program doesn't have it.
    [[nodiscard]] virtual bool likelyGrantedPendingRelaunch() const = 0;
    virtual void request() = 0;
    virtual void openSystemSettings() = 0;
};

class SystemScreenCapturePermission final : public ScreenCapturePermissionProviding {
public:
    SystemScreenCapturePermission(Permissions& permissions, const WindowList& windows);

    [[nodiscard]] bool isGranted() const override;
    [[nodiscard]] bool likelyGrantedPendingRelaunch() const override;
    void request() override;
    void openSystemSettings() override;

private:
    Permissions& m_permissions;
    const WindowList& m_windows;
};

} // namespace Pellmora
