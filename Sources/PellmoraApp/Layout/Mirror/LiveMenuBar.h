#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>

class QWindow;

namespace Pellmora {

class Clock;
class DiscoveryModel;
class MenuBarImageModel;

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

    struct Parts {
        DiscoveryModel& discovery;
        MenuBarImageModel& images;
        Clock& clock;
    };

    struct Hooks {
        /// Someone may be looking, such as at `SettingsWindowVisibility::shownWindow`.
        Hook<bool()> isShown;
    };

    LiveMenuBar(Parts parts, Hooks hooks);

    [[nodiscard]] bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool isEnabled);

private:
    Task<> keepFresh();
    void watchPermission();

    Parts m_parts;
    Hooks m_hooks;
    bool m_isEnabled = false;
    bool m_permissionGranted;
    QMetaObject::Connection m_watch;
    TaskHandle m_loop;
    TaskScope m_tasks;
};

} // namespace Pellmora
