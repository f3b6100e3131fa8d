#pragma once

#include <PellmoraDesktop/Input/EventHub.h>

#include <QObject>

namespace Pellmora {

class RunningApplications;

/// Closes the secondary bar when the user clicks elsewhere or turns to another application. It knows nothing of the
/// bar itself. Points have their origin at the top left.
class SecondaryBarDismissal {
public:
    struct Hooks {
        std::function<bool()> isEnabled;
        /// A press here dismisses even while dismissing isn't enabled.
        std::function<bool(QPointF)> alwaysDismissesAt;
        /// Presses on our own windows are seen too, so this must know them.
        std::function<bool(QPointF, bool isLeftButton)> ignores;
        std::function<void()> dismiss;
    };

    SecondaryBarDismissal(EventHub& events, const RunningApplications& applications);

    /// Replaces whatever was armed. `dismiss` may call `stop`.
    void start(Hooks hooks);
    void stop();

private:
    void pressed(const InputEvent& event) const;
    void activated(std::int32_t processID) const;

    EventHub& m_events;
    const RunningApplications& m_applications;
    Hooks m_hooks;
    std::unique_ptr<EventTap> m_mouseMonitor;
    QObject m_activationObserver;
};

} // namespace Pellmora
