#pragma once

#include <PellmoraDesktop/MenuBar/EventPoster.h>
#include <PellmoraDesktop/MenuBar/Model/DropRule.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <QPointer>

namespace Pellmora {

class EventHub;

/// Turns synthetic mouse events into moves and clicks on the bar's model.
class BarEventPoster final : public EventPoster {
public:
    BarEventPoster(MenuBar& bar, EventHub& taps);

    void post(InputEvent event) override;
    void postToProcess(const InputEvent& event, std::int32_t processID) override;

private:
    struct Move {
        QPointer<StatusItem> item;
        /// Where the item's centre was when it was grabbed.
        double centre = 0;
        /// The owner was sent its release, so the sender got as far as meaning to drop.
        bool dropAnnounced = false;

        [[nodiscard]] bool isCalledOffAt(double x, const DropRule::Row& row, std::size_t index) const;
    };

    void press(const InputEvent& event, Qt::MouseButton button);
    void release(const InputEvent& event, Qt::MouseButton button);
    void drop(const Move& move, double x);

    MenuBar& m_bar;
    EventHub& m_taps;
    Move m_move;
    QPointer<StatusItem> m_pressed;
};

} // namespace Pellmora
