#pragma once

#include <PellmoraDesktop/Input/InputEvent.h>

namespace Pellmora {

/// Sends synthetic mouse events to the menu bar. They never move the real pointer or hold a real button, and they
/// take effect before the call returns. Main thread only.
///
/// A move is a left press with Command whose `windowID` names the item, and then a left release at the drop point.
/// A release at the item's own centre calls the move off. A click is a press and a release that name no window.
class EventPoster {
public:
    virtual ~EventPoster() = default;

    /// Shows the event to the session's taps, unchanged but for a `sourceProcessID` that is ours, and then to the bar.
    virtual void post(InputEvent event) = 0;

    /// Passes no tap, and never reaches the program behind an item.
    virtual void postToProcess(const InputEvent& event, std::int32_t processID) = 0;
};

} // namespace Pellmora
