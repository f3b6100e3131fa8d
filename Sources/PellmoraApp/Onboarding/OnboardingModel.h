#pragma once

#include <PellmoraCore/Configuration/LayoutMode.h>

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace Pellmora {

class AppModel;

/// The state of the setup assistant. Its steps lead forward only, and the last one saves that it is done.
class OnboardingModel final : public QObject {
    Q_OBJECT

public:
    enum class Step { welcome, features, layoutMode, permissions };

    /// Why something was not saved, or nothing if it was.
    using Refusal = std::optional<QString>;

    /// Every fact that the assistant reads, and every action that it starts.
    struct Environment {
        std::function<bool()> isAccessibilityTrusted;
        std::function<void()> refreshAccessibility;
        std::function<void()> requestAccessibility;
        std::function<bool()> isScreenCaptureGranted; ///< Also if it takes a relaunch to be in force.
        std::function<void()> recheckScreenCapture;
        std::function<bool()> isEventAccessMissing;
        std::function<void()> requestEventAccess;
        std::function<void()> openEventAccessSettings;
        std::function<LayoutMode()> layoutMode;
        std::function<Refusal(LayoutMode)> setLayoutMode;
        std::function<Refusal()> complete;
        std::function<QStringList()> conflicts; ///< The other menu bar managers that run.
    };

    OnboardingModel(Environment environment, Step step);
    OnboardingModel(AppModel& app, Step step);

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
