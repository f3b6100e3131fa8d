#pragma once

#include <PellmoraCore/Configuration/LayoutMode.h>
#include <PellmoraFoundation/Hook.h>

#include <QObject>
#include <QStringList>

#include <optional>

namespace Pellmora {

/// The state of the setup assistant. Its steps lead forward only, and the last one saves that it is done.
class OnboardingModel final : public QObject {
    Q_OBJECT

public:
    enum class Step { welcome, features, layoutMode, permissions };

    /// Why something was not saved, or nothing if it was.
    using Refusal = std::optional<QString>;

    /// Every fact that the assistant reads, and every action that it starts.
    struct Environment {
        Hook<bool()> isAccessibilityTrusted;
        Hook<void()> refreshAccessibility;
        Hook<void()> requestAccessibility;
        Hook<bool()> isScreenCaptureGranted; ///< Also if it takes a relaunch to be in force.
        Hook<void()> recheckScreenCapture;
        Hook<bool()> isEventAccessMissing;
        Hook<void()> requestEventAccess;
        Hook<void()> openEventAccessSettings;
        Hook<LayoutMode()> layoutMode;
        Hook<Refusal(LayoutMode)> setLayoutMode;
        Hook<Refusal()> complete;
        Hook<QStringList()> conflicts; ///< The other menu bar managers that run.
    };

    OnboardingModel(Environment environment, Step step);

    [[nodiscard]] Step step() const { return m_step; }
    [[nodiscard]] LayoutMode layoutMode() const { return m_layoutMode; }
    [[nodiscard]] bool isFinished() const { return m_isFinished; }
    [[nodiscard]] const Refusal& errorMessage() const { return m_errorMessage; }

    [[nodiscard]] bool canContinue() const;
    void primaryAction();

    /// Saves the mode at once, not when the assistant ends.
    void selectLayoutMode(LayoutMode mode);

    [[nodiscard]] bool isAccessibilityTrusted() const { return m_environment.isAccessibilityTrusted(); }
    /// It counts only once accessibility is granted, which usually brings event access along.
    [[nodiscard]] bool isEventAccessMissing() const;
    [[nodiscard]] QStringList conflicts() const { return m_environment.conflicts(); }
    void requestAccessibility() const { m_environment.requestAccessibility(); }
    void requestEventAccess() const { m_environment.requestEventAccess(); }
    void openEventAccessSettings() const { m_environment.openEventAccessSettings(); }

    /// For polling: both announce a change if the facts differ from those seen last.
    void recheckPermissions();
    void recheckConflicts();

Q_SIGNALS:
    void changed();

private:
    struct PermissionFacts {
        bool isAccessibilityTrusted = false;
        bool isScreenCaptureGranted = false;
        bool isEventAccessMissing = false;

        bool operator==(const PermissionFacts&) const = default;
    };

    [[nodiscard]] PermissionFacts readPermissions() const;
    void finish();

    const Environment m_environment;
    Step m_step;
    LayoutMode m_layoutMode = m_environment.layoutMode();
    bool m_isFinished = false;
    Refusal m_errorMessage;
    PermissionFacts m_seenPermissions = readPermissions();
    QStringList m_seenWelcome = conflicts();
};

constexpr auto rawValues(OnboardingModel::Step)
{
    return RawValues{"welcome", "features", "layoutMode", "permissions"};
}

} // namespace Pellmora
