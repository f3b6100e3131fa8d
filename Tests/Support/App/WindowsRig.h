#pragma once

#include <PellmoraApp/Shell/AppWindows.h>
#include <Support/App/AppRig.h>
#include <Support/Views/ViewStage.h>

namespace Pellmora::Testing {

/// The program's windows as the shell opens and closes them, over an `AppRig`.
class WindowsRig {
public:
    /// Starts `app`, as the build that `information` describes.
    AppWindows& start(const QMap<QString, QString>& information = {});

    [[nodiscard]] AppModel& model() const { return app.model(); }
    [[nodiscard]] AppWindows& windows() const { return *m_windows; }

    /// The window that shows an item of this name, once there is one. Throws if none comes.
    [[nodiscard]] static ViewDriver windowWith(const QString& itemName);
    [[nodiscard]] static bool hasWindowWith(const QString& itemName);
    [[nodiscard]] bool isInTaskBar() const;

    AppRig app;
    ViewStage stage;

private:
    std::unique_ptr<AppWindows> m_windows;
};

} // namespace Pellmora::Testing
