#pragma once

#include <PellmoraCore/Configuration/RevealPreferences.h>
#include <PellmoraCore/Reveal/MenuBarGeometry.h>
#include <PellmoraCore/Reveal/RehideRules.h>
#include <PellmoraCore/Reveal/RevealGestures.h>
#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/Clock.h>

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
        std::function<std::optional<QRectF>(QPointF)> bar;
        std::function<std::optional<MenuBarGeometry>(QPointF)> geometry; ///< Costly: it reads the window list.
    };

    RevealModel(PointerMonitoring& monitor, Probe probe, Clock& clock);
    RevealModel(PointerMonitoring& monitor, const Screens& screens, const MenuBarFacilities& menuBar, Clock& clock);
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

    // What the model asks and tells its owner.

    std::function<std::optional<SectionVisibility>()> visibility = [] { return std::nullopt; };
    std::function<Refusal()> unavailableReason = [] { return std::nullopt; };
    std::function<RehideBlockers()> blockers = [] { return RehideBlockers{}; };
    std::function<bool(QPointF)> isOwnWindow = [](QPointF) { return false; };
    std::function<bool(std::int32_t processID)> ownsRevealedItem = [](std::int32_t) { return false; };
    std::function<Refusal(SectionCommand, std::optional<RevealSource>)> perform =
        [](SectionCommand, std::optional<RevealSource>) { return std::nullopt; };

    /// Revealing at this point opens the secondary bar, and leaves the menu bar as it is.
    std::function<bool(QPointF)> usesBar = [](QPointF) { return false; };
    std::function<bool()> barShown = [] { return false; };

    /// Whatever happens at this point is neither a gesture nor a click outside.
    std::function<bool(QPointF)> excludesPoint = [](QPointF) { return false; };
    std::function<Refusal(RevealSource)> toggleBar = [](RevealSource) { return std::nullopt; };
    std::function<void(bool begins)> onCommandDrag = [](bool) {};
    std::function<bool()> movesInProgress = [] { return false; };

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

    [[nodiscard]] bool isCollapsed() const { return visibility() == SectionVisibility::collapsed; }
    [[nodiscard]] bool isHoverReveal() const { return m_session && m_session->source == RevealSource::hover; }
    [[nodiscard]] bool isInBar(QPointF point) const;
    [[nodiscard]] MenuBarSpot spot(QPointF point) const;
    [[nodiscard]] std::optional<MenuBarGeometry> recentGeometry(QPointF point);

    template <typename T>
    void publish(T& field, std::type_identity_t<T> value);

    PointerMonitoring& m_monitor;
    Probe m_probe;
    Clock& m_clock;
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
