#pragma once

#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <QMultiMap>

namespace Pellmora {

class LayoutModel;

/// Keeps status items out of the zone that the shelf covers. When the zone or an item's window has changed, and both
/// the user and the menu bar are at rest, it has the layout model put a blank item there; it also takes that item away.
///
/// One attempt runs `reconcile`, the debounce, `prepareSpacer`, `finished`, `recorded` and `idle`.
class ShelfSpacerController {
public:
    static constexpr auto debounce = 200ms;
    static constexpr auto pollInterval = 1s;
    static constexpr auto backOff = 5s;

    /// An item that may have to move.
    struct Candidate {
        LayoutItemReference reference;
        std::optional<QRectF> frame{};

        bool operator==(const Candidate&) const = default;
    };

    /// What it asks of its owner.
    struct Hooks {
        Hook<bool()> eligible;
        Hook<bool()> externalIdle; ///< Nothing but the layout model works on the menu bar.
        Hook<bool()> inputQuiet;
        Hook<QList<Candidate>()> candidates;

        // The spacer item.
        Hook<Task<>(double width)> show;
        Hook<void()> hide;
        Hook<void()> remove;
        Hook<bool()> isVisible;

        /// Publishes a problem, or withdraws it.
        Hook<void(std::optional<QString>)> report;
    };

    ShelfSpacerController(LayoutModel& layout, Hooks hooks, Clock& clock);

    /// The zone that the shelf covers now, if any.
    void update(std::optional<QRectF> zone);

    /// Schedules an attempt if one is due.
    void reconcile();

    /// Starts over from a menu bar without the spacer.
    void invalidate();

    /// Gets the spacer out of the way of an arrangement or a relocation.
    void beforeOtherLayout();

    [[nodiscard]] bool movementAllowed() const;

    /// Throws `ShelfSpacerFailure::unavailable` unless `movementAllowed`.
    Task<> prepareSpacer(double width);
    void finished(const ShelfSpacerResult& result);

    /// To be called once the items' frames have been read again.
    void recorded(const ShelfSpacerResult& result);
    void idle();

private:
    /// Everything that an attempt depends on.
    struct Signature {
        QRectF zone;
        QMultiMap<std::uint32_t, std::optional<QRectF>> windows{};

        bool operator==(const Signature&) const = default;
    };

    enum class Moment { anyTime, endOfOwnOperation };

    [[nodiscard]] std::optional<Signature> signature() const;
    [[nodiscard]] bool isAttemptDue() const;
    [[nodiscard]] bool isAttemptCurrent() const { return m_requested == m_zoneInFlight; }
    void changeZone(std::optional<QRectF> zone);
    void begin();
    void endAttempt();
    void schedulePoll();
    void cancelAttempt();
    void cleanupIfSafe(Moment moment = Moment::anyTime);

    LayoutModel& m_layout;
    Hooks m_hooks;
    Clock& m_clock;
    std::optional<QRectF> m_requested;
    std::optional<QRectF> m_zoneInFlight;
    std::optional<Signature> m_lastSignature; ///< As the last completed attempt left things.
    bool m_ownsItem = false;
    bool m_cleanupPending = false;
    Instant m_retryAfter = Instant::min();
    Clock::Alarm m_scheduled;
    Clock::Alarm m_poll;
};

} // namespace Pellmora
