#pragma once

#include <QObject>

namespace Pellmora {

/// How a part asks for a window that only the shell can open, or for the guarded quit.
class WindowRequests final : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void onboardingRequested();
    void permissionsRequested();
    void feedbackRequested();
    /// The settings, at the shelf's page.
    void shelfSettingsRequested();
    void quitRequested();
};

} // namespace Pellmora
