#pragma once

#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraFoundation/Hook.h>

#include <QObject>

namespace Pellmora {

class RunningApplications;

/// Closes the secondary bar when the user clicks elsewhere or turns to another application. It knows nothing of the
/// bar itself. Points have their origin at the top left.
class SecondaryBarDismissal {
public:
    struct Hooks {
        Hook<bool()> isEnabled;
        /// A press here dismisses even while dismissing isn't enabled.
        Hook<bool(QPointF)> alwaysDismissesAt;
        /// Presses on our own windows are seen too, so this must know them.
        Hook<bool(QPointF, bool isLeftButton)> ignores;
        Hook<void()> dismiss;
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
    std::optional<Hooks> m_hooks; ///< Of the last start. Kept after a stop, which `dismiss` may ask for.
    std::unique_ptr<EventTap> m_mouseMonitor;
    QObject m_activationObserver;
};

} // namespace Pellmora
