#pragma once

#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>

#include <functional>

class QWindow;

namespace Pellmora {

class AppModel;

namespace SettingsWindowVisibility {

/// One of our titled windows that is on the screen, if there is one.
[[nodiscard]] QWindow* shownWindow();

} // namespace SettingsWindowVisibility

/// Keeps the discovered items and their pictures fresh while someone is looking at them. Neither model has a timer.
class LiveMenuBar final : public QObject {
public:
    static constexpr auto pollInterval = 1s;
    static constexpr auto pollIntervalBeforeFirstRead = 500ms;
    static constexpr auto stalenessLimit = 3s;

    explicit LiveMenuBar(AppModel& model);

    std::function<bool()> isShown = [] { return SettingsWindowVisibility::shownWindow() != nullptr; };

    [[nodiscard]] bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);

private:
    Task<> keepFresh();
    void watchPermission();

    AppModel& m_model;
    bool m_isEnabled = false;
    bool m_permissionGranted;
    TaskHandle m_loop;
    TaskScope m_tasks;
};

} // namespace Pellmora
