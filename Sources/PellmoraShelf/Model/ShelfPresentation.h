#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfHoverRules.h>
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>

#include <set>

namespace Pellmora {

class ShelfHaptics;
class ShelfPointer;

/// How a tray that opened only for a moment was opened. A pinned tray has none.
enum class ShelfTrayPeek { hover, hotkey };

/// What each screen's surface presents, and how the pointer, presses and hotkeys move it between the compact island,
/// the hover card and the expanded tray, and close it again. The tray is one for all screens: it shows on the active
/// screen, or on every screen while none is active.
class ShelfPresentation final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        Clock& clock;
        ShelfPointer& pointer;
        ShelfHaptics& haptics;
    };
    struct Hooks {
        Hook<bool()> isRunning;
        Hook<const ShelfPreferences&()> preferences;
        Hook<std::optional<ShelfActivityKind>()> currentActivity;
        Hook<bool()> approvalsPending;
        /// A finished focus session is still on show.
        Hook<bool()> focusFinishedShown;
        Hook<void()> presentationChanged;
        Hook<bool()> pointerIsOverPanel;
        Hook<bool()> trayShowsOverview;
        Hook<bool()> inputIsInUse;
        Hook<void(bool visible)> menuBarPageVisibilityChanged;
        /// The tray's error banner goes when the user changes page.
        Hook<void()> clearError;
    };

    static constexpr double notchArrivalSeconds = 0.2;
    static constexpr double islandArrivalSeconds = toSeconds(ShelfHoverRules::arrivalDelay);
    static constexpr double trayDwellSeconds = toSeconds(ShelfHoverRules::trayDwell);
    static constexpr double quickLeaveSeconds = ShelfHoverRules::quickLeaveDelay;
    static constexpr Duration hapticSpacing = std::chrono::milliseconds(350);

    ShelfPresentation(Parts parts, Hooks hooks);

    /// What the surface of a screen shows now.
    [[nodiscard]] ShelfPresentationState state(ShelfScreenId screen) const;

    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    [[nodiscard]] bool isHovering() const { return m_hovering; }
    [[nodiscard]] std::optional<ShelfTrayPeek> trayPeek() const { return m_trayPeek; }
    [[nodiscard]] bool trayOpenedForFiles() const { return m_openedForFiles; }
    /// None while every screen counts as active. A screen that carries no panel is never the active one.
    [[nodiscard]] std::optional<ShelfScreenId> activeScreen() const;
    /// Whether some screen that carries a panel is active, so that what only the active screen shows can be seen.
    [[nodiscard]] bool activeScreenShown() const;
    [[nodiscard]] ShelfDefaultPage page() const { return m_page; }
    [[nodiscard]] std::optional<ShelfActivityKind> widgetDetail() const { return m_widgetDetail; }
    [[nodiscard]] bool companionDiaryOpen() const { return m_companionDiaryOpen; }
    [[nodiscard]] bool menuBarPageVisible() const { return m_menuBarPageVisible; }
    [[nodiscard]] int interactionDepth() const { return m_interactionDepth; }
    [[nodiscard]] bool hoverTraySuppressed() const { return m_hoverTraySuppressed; }
    [[nodiscard]] bool pointerInside() const { return m_pointerInside; }

    /// The screens that carry a panel now. The active screen is forgotten once it no longer does.
    void setPanelScreens(const std::vector<ShelfScreenId>& screens);

    /// The pointer entered or left the surface of a screen; `island` for the drawn island of a screen without notch.
    void hover(bool inside, ShelfScreenId screen, bool island);
    void companionHover(bool onCompanion, ShelfScreenId screen);
    /// A press inside a panel pins a peek open and keeps hovering from opening the tray.
    void pointerPressedOnPanel();
    /// A hotkey opens the tray even when the tray is switched off. Without a screen every screen shows it.
    void openTray(std::optional<ShelfDefaultPage> page, std::optional<ShelfScreenId> screen, bool hotkey,
                  std::optional<ShelfTrayPeek> peek, bool forFiles);
    void toggleTray(ShelfScreenId screen);
    void collapse();
    /// Collapses unless an interaction holds the tray open; a pointer left over the panel opens no hover tray.
    void collapseIfIdle();
    void retargetExpandedTray(ShelfScreenId screen);
    void selectPage(ShelfDefaultPage page);
    void openWidgetDetail(ShelfActivityKind kind);
    /// An interaction outside the tray's own surface, such as a sharing picker, keeps it open.
    void setExternalInteraction(bool active);
    void setHoverTraySuppressed(bool suppressed);
    /// Scrolling: no hover opens the tray until the pointer leaves, and a dwell under way ends.
    void suppressHoverTray();
    void updateMenuBarPageVisibility();
    /// Plays one tick, at most one in the spacing.
    void haptic();
    /// Back to rest when the services stop: every wait cancelled, the tray and the card closed.
    void stop();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] bool isActive(ShelfScreenId screen) const;
    [[nodiscard]] bool hoverTrayAllowed(ShelfScreenId screen) const;
    void beginHoverArrival(ShelfScreenId screen, bool island);
    void startHoverDwell(ShelfScreenId screen);
    void scheduleClose(double seconds);
    void setExpanded(bool expanded);
    void setPage(ShelfDefaultPage page);
    void setWidgetDetail(std::optional<ShelfActivityKind> kind);
    void setCompanionDiaryOpen(bool open);
    void setHovering(bool hovering);
    template <typename T>
    void assign(T& field, T value);

    Parts m_parts;
    Hooks m_hooks;
    bool m_expanded = false;
    bool m_hovering = false;
    std::optional<ShelfTrayPeek> m_trayPeek;
    bool m_openedForFiles = false;
    std::optional<ShelfScreenId> m_activeScreen;
    std::optional<std::set<ShelfScreenId>> m_panelScreens;
    ShelfDefaultPage m_page = ShelfDefaultPage::widgets;
    ShelfDefaultPage m_lastPage = ShelfDefaultPage::widgets;
    std::optional<ShelfActivityKind> m_widgetDetail;
    bool m_companionDiaryOpen = false;
    bool m_menuBarPageVisible = false;
    bool m_pointerInside = false;
    bool m_pointerOnCompanion = false;
    bool m_hoverTraySuppressed = false;
    int m_interactionDepth = 0;
    std::optional<Instant> m_lastHapticAt;
    TaskHandle m_hoverTask;
    TaskHandle m_dwellTask;
    TaskHandle m_closeTask;
    TaskScope m_tasks;
};

constexpr auto rawValues(ShelfTrayPeek)
{
    return RawValues{"hover", "hotkey"};
}

} // namespace Pellmora
