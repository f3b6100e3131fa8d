#pragma once

#include <PellmoraCore/Configuration/RevealPreferences.h>
#include <PellmoraCore/Reveal/MenuBarGeometry.h>
#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Reveal/RevealGestures.h>
#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

#include <QObject>

namespace Pellmora {

class PointerMonitoring;
class Screens;
struct MenuBarFacilities;
struct MenuBarPointerEvent;

/// Turns clicks, scrolling and a resting pointer on the menu bar into requests to reveal the hidden items, and decides
/// when they hide again. It changes nothing itself: every effect goes through a hook.
///
/// Points have their origin at the top left of the primary screen.
class RevealModel final : public QObject {
    Q_OBJECT

public:
    using Refusal = std::optional<QString>;

    /// How the menu bar of the screen under a point is measured.
    struct Probe {
        Hook<std::optional<QRectF>(QPointF)> bar;
        Hook<std::optional<MenuBarGeometry>(QPointF)> geometry; ///< Costly: it reads the window list.
    };

    /// What the model asks and tells its owner.
    struct Hooks {
        Hook<std::optional<SectionVisibility>()> visibility;
        /// Why gestures may not act now.
        Hook<Refusal()> unavailableReason;
        Hook<RehideBlockers()> blockers;
        /// The point lies on one of our own windows.
        Hook<bool(QPointF)> isOwnWindow;
        /// The process is ours, or owns an item that is revealed now.
        Hook<bool(std::int32_t processID)> ownsRevealedItem;
        /// Runs a section command, and says why it didn't.
        Hook<Refusal(SectionCommand, std::optional<RevealSource>)> perform;

        /// Revealing at this point opens the secondary bar, and leaves the menu bar as it is.
        Hook<bool(QPointF)> usesBar;
        Hook<bool()> barShown;
        Hook<Refusal(RevealSource)> toggleBar;

        Hook<void(bool begins)> onCommandDrag;
        /// The layout model is moving items.
        Hook<bool()> movesInProgress;

        /// Whatever happens at this point is neither a gesture nor a click outside: it lies on a panel of ours that
        /// covers the menu bar, such as the shelf's. Absent while there is no such panel.
        std::optional<Hook<bool(QPointF)>> excludesPoint;
    };

    RevealModel(PointerMonitoring& monitor, Probe probe, Clock& clock, Hooks hooks);
    RevealModel(PointerMonitoring& monitor, const Screens& screens, const MenuBarFacilities& menuBar, Clock& clock,
                Hooks hooks);
    ~RevealModel() override;

    /// Why the last gesture was refused.
    [[nodiscard]] const std::optional<QString>& lastIssue() const { return m_lastIssue; }
    [[nodiscard]] const std::optional<QString>& monitorError() const { return m_monitorError; }
    [[nodiscard]] const std::optional<RevealSession>& session() const { return m_session; }

    void apply(const RevealPreferences& preferences, bool active, bool commandDragShowsAll);
    void stop();

    /// Names the gesture behind the section command that is about to run; `sectionsFinished` makes a session of it.
    void setPendingSource(std::optional<RevealSource> source) { m_pendingSource = source; }
    void sectionsFinished(std::optional<SectionVisibility> result);
    void endSession();
    void applicationActivated(std::int32_t processID);
    [[nodiscard]] bool isEmptyMenuBarSpace(QPointF point) const;
    /// A left click there is the gesture that toggles the secondary bar.
    [[nodiscard]] bool clickTogglesBar(QPointF point) const;

Q_SIGNALS:
    void changed();

private:
    struct Measurement {
        MenuBarGeometry geometry;
        Instant time;
    };

    void handle(const MenuBarPointerEvent& event);
    void pressed(const MenuBarPointerEvent& event, bool primary);
    void released(const MenuBarPointerEvent& event);
    void scrolled(const MenuBarPointerEvent& event);
    void moved(const MenuBarPointerEvent& event);
    void endCommandDrag();

    void checkHover();
    void scheduleLeaveCheck(Instant leftAt);
    void considerRehide(const RehideCause& cause, Instant at);
    void command(SectionCommand command, std::optional<RevealSource> source);

    [[nodiscard]] bool needsEvents() const;
    [[nodiscard]] bool needsMoveEvents() const;
    void updatePointerMonitoring();

    [[nodiscard]] bool isCollapsed() const { return m_hooks.visibility() == SectionVisibility::collapsed; }
    [[nodiscard]] bool isExcluded(QPointF point) const
    {
        return m_hooks.excludesPoint && (*m_hooks.excludesPoint)(point);
    }
    [[nodiscard]] bool isHoverReveal() const { return m_session && m_session->source == RevealSource::hover; }
    [[nodiscard]] bool isInBar(QPointF point) const;
    [[nodiscard]] MenuBarSpot spot(QPointF point) const;
    [[nodiscard]] std::optional<MenuBarGeometry> recentGeometry(QPointF point);

    template <typename T>
    void publish(T& field, std::type_identity_t<T> value);

    PointerMonitoring& m_monitor;
    Probe m_probe;
    Clock& m_clock;
    Hooks m_hooks;
    std::optional<QString> m_lastIssue;
    std::optional<QString> m_monitorError;
    std::optional<RevealSession> m_session;

    RevealPreferences m_preferences;
    bool m_commandDragShowsAll = false;
    bool m_commandDragging = false;
    bool m_active = false;
    ScrollRevealGesture m_scrollGesture;
    HoverRevealTracker m_hover;
    QPointF m_pointer;
    std::optional<Measurement> m_cached;
    std::optional<RevealSource> m_pendingSource;
    std::optional<Instant> m_outsideClickAt; ///< When a button that is still down was pressed outside the menu bar.
    Clock::Alarm m_hoverCheck;
    Clock::Alarm m_leaveCheck;
    Clock::Alarm m_rehideCheck;
};

} // namespace Pellmora
