/*
 * Turns pointer movement, presses, hotkeys and timers into one set of fields shared by every
 * screen, from which state() derives what a given screen shows. Three delayed tasks move it along:
 * arrival starts hovering, dwell opens the tray as a peek, and close collapses it. A new event
 * drops the tasks it overrides, and each task checks the conditions again after its sleep. Setters
 * emit changed() for each field that really changed, while the presentationChanged hook is called
 * once the fields agree.
 */
#include <PellmoraShelf/Model/ShelfPresentation.h>

#include <PellmoraShelf/Services/ShelfHaptics.h>
#include <PellmoraShelf/Services/ShelfPointer.h>

namespace Pellmora {

ShelfPresentation::ShelfPresentation(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

template <typename T>
void ShelfPresentation::assign(T& field, T value)
{
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT changed();
}

std::optional<ShelfScreenId> ShelfPresentation::activeScreen() const
{
    // hover() and openTray() can name a screen that carries no panel. It then reads as none, which
    // makes every screen active instead of leaving the shelf nowhere.
    if (m_activeScreen && m_panelScreens && !m_panelScreens->contains(*m_activeScreen))
        return std::nullopt;
    return m_activeScreen;
}

bool ShelfPresentation::activeScreenShown() const
{
    // A screen that is active carries a panel; none active means every screen is.
    return m_panelScreens && !m_panelScreens->empty();
}

bool ShelfPresentation::isActive(ShelfScreenId screen) const
{
    const auto active = activeScreen();
    return !active || *active == screen;
}

// The first match wins: tray, pending approval, then the current activity. With the tray open on
// one screen, another screen still shows that activity in compact form.
ShelfPresentationState ShelfPresentation::state(ShelfScreenId screen) const
{
    const bool active = isActive(screen);
    if (m_expanded && active)
        return ShelfPresentationState::tray();
    if (!m_expanded && active && m_hooks.approvalsPending())
        return ShelfPresentationState::hover(ShelfActivityKind::approval);
    const auto kind = m_hooks.currentActivity();
    if (!kind)
        return ShelfPresentationState::idle();
    if (active) {
        // These open their card without the pointer; focus does so only while its finish is shown.
        if (*kind == ShelfActivityKind::notice || *kind == ShelfActivityKind::itemUpdate
            || (*kind == ShelfActivityKind::focus && m_hooks.focusFinishedShown()))
            return ShelfPresentationState::hover(*kind);
        if (m_hovering && hasHoverCard(*kind))
            return ShelfPresentationState::hover(*kind);
    }
    return ShelfPresentationState::compact(*kind);
}

void ShelfPresentation::setPanelScreens(const std::vector<ShelfScreenId>& screens)
{
    // As a set, the same screens in another order or listed twice count as no change.
    std::set<ShelfScreenId> shown(screens.begin(), screens.end());
    if (m_panelScreens == shown)
        return;
    m_panelScreens = std::move(shown);
    if (m_activeScreen && !m_panelScreens->contains(*m_activeScreen))
        m_activeScreen.reset();
    Q_EMIT changed();
}

void ShelfPresentation::hover(bool inside, ShelfScreenId screen, bool island)
{
    if (!m_hooks.isRunning())
        return;
    m_pointerInside = inside;
    m_hoverTask = TaskHandle();
    if (!inside) {
        // Moving from one panel to another keeps the suppression; it ends only once the pointer is
        // off all of them.
        if (!m_hooks.pointerIsOverPanel()) {
            m_dwellTask = TaskHandle();
            m_hoverTraySuppressed = false;
            m_pointerOnCompanion = false;
        }
        if (m_activeScreen == screen && m_trayPeek != ShelfTrayPeek::hotkey) {
            // An expanded tray without a peek is pinned and waits the full auto-hide delay. A tray
            // that is only a hover peek closes after quickLeaveSeconds when the island is left.
            const bool pinnedTray = m_expanded && !m_trayPeek;
            const double autoHide = m_hooks.preferences().display.autoHideDelay;
            scheduleClose(!island || pinnedTray ? autoHide : quickLeaveSeconds);
        }
    } else {
        m_closeTask = TaskHandle();
        // Outside the island the feedback comes on entry; on the island it waits for the arrival
        // to complete.
        if (!island && !m_hovering)
            haptic();
        assign(m_activeScreen, std::optional(screen));
        if (!m_hovering)
            beginHoverArrival(screen, island);
        else if (island && !m_dwellTask.isRunning())
            startHoverDwell(screen);
    }
    m_hooks.presentationChanged();
}

void ShelfPresentation::beginHoverArrival(ShelfScreenId screen, bool island)
{
    m_hoverTask = m_tasks.start([this, screen, island]() -> Task<> {
        co_await m_parts.clock.sleep(fromSeconds(island ? islandArrivalSeconds : notchArrivalSeconds));
        if (!m_hooks.isRunning() || !m_pointerInside)
            co_return;
        // On the companion an arrival counts only if a card or the tray is already showing, so a
        // compact island does not start hovering.
        if (m_pointerOnCompanion) {
            const ShelfPresentationState now = state(screen);
            if (!now.isHover() && !now.isTray())
                co_return;
        }
        setHovering(true);
        m_hooks.presentationChanged();
        if (island) {
            haptic();
            startHoverDwell(screen);
        }
    });
}

// The conditions are tested before and after the wait, because a press, a preference or the
// pointer may change meanwhile.
void ShelfPresentation::startHoverDwell(ShelfScreenId screen)
{
    m_dwellTask = TaskHandle();
    if (!hoverTrayAllowed(screen))
        return;
    m_dwellTask = m_tasks.start([this, screen]() -> Task<> {
        co_await m_parts.clock.sleep(fromSeconds(trayDwellSeconds));
        if (m_hooks.isRunning() && hoverTrayAllowed(screen) && m_hooks.pointerIsOverPanel())
            openTray(std::nullopt, screen, false, ShelfTrayPeek::hover, false);
    });
}

bool ShelfPresentation::hoverTrayAllowed(ShelfScreenId screen) const
{
    return !m_expanded
           && ShelfHoverRules::opensTray(state(screen), m_hooks.preferences(), m_hoverTraySuppressed,
                                         m_parts.pointer.pressedButtons() != 0, m_pointerOnCompanion);
}

void ShelfPresentation::companionHover(bool onCompanion, ShelfScreenId screen)
{
    if (!m_hooks.isRunning() || onCompanion == m_pointerOnCompanion)
        return;
    m_pointerOnCompanion = onCompanion;
    if (onCompanion) {
        m_hoverTask = TaskHandle();
        m_dwellTask = TaskHandle();
        // Hovering without an open card ends here, so that leaving the companion goes through a
        // full arrival again.
        if (m_hovering && state(screen).isCollapsed()) {
            setHovering(false);
            m_hooks.presentationChanged();
        }
    } else if (m_pointerInside && !m_expanded) {
        beginHoverArrival(screen, true);
    }
}

void ShelfPresentation::pointerPressedOnPanel()
{
    m_hoverTraySuppressed = true;
    m_dwellTask = TaskHandle();
    // Clearing the peek pins the tray: it stays expanded, and hover() then gives it the longer
    // delay.
    if (m_trayPeek) {
        assign(m_trayPeek, std::optional<ShelfTrayPeek>());
        m_hooks.presentationChanged();
    }
}

// A hotkey opens the tray even when the preferences disable it, but not while the shelf is
// stopped. Without a screen, the tray opens on all of them.
void ShelfPresentation::openTray(std::optional<ShelfDefaultPage> page, std::optional<ShelfScreenId> screen, bool hotkey,
                                 std::optional<ShelfTrayPeek> peek, bool forFiles)
{
    const ShelfPreferences& preferences = m_hooks.preferences();
    if (!m_hooks.isRunning() || (!hotkey && !preferences.tray.enabled))
        return;
    m_closeTask = TaskHandle();
    m_hoverTask = TaskHandle();
    m_dwellTask = TaskHandle();
    assign(m_trayPeek, peek);
    assign(m_openedForFiles, forFiles);
    assign(m_activeScreen, screen);
    ShelfDefaultPage resolved = page.value_or(preferences.tray.defaultPage);
    // Only selectPage() writes m_lastPage, so opening on a fixed page does not alter what the last
    // used one is.
    if (resolved == ShelfDefaultPage::lastUsed)
        resolved = m_lastPage;
    setPage(resolved);
    setWidgetDetail(std::nullopt);
    setCompanionDiaryOpen(false);
    // Expanded last, so a closed tray reports the menu bar page's visibility once, with page,
    // detail and diary settled.
    setExpanded(true);
    setHovering(false);
    if (hotkey && !peek) {
        const ShelfHotkeyPreferences& hotkeys = preferences.hotkeys;
        const double files = hotkeys.filesDuration;
        const double clipboard = hotkeys.clipboardDuration;
        const double tray = hotkeys.trayDuration;
        // The requested page picks the delay, not the resolved one: a hotkey without a page uses
        // trayDuration even if the default page is files.
        scheduleClose(page == ShelfDefaultPage::files ? files : page == ShelfDefaultPage::clipboard ? clipboard : tray);
    }
    m_hooks.presentationChanged();
}

void ShelfPresentation::toggleTray(ShelfScreenId screen)
{
    if (!m_hooks.isRunning() || !m_hooks.preferences().tray.enabled)
        return;
    // A tray open on a different screen is moved here rather than closed.
    if (m_expanded && m_activeScreen == screen) {
        collapseIfIdle();
        return;
    }
    openTray(std::nullopt, screen, false, std::nullopt, false);
}

void ShelfPresentation::scheduleClose(double seconds)
{
    // The latest call wins; delays do not add up.
    m_closeTask = TaskHandle();
    if (!m_hooks.isRunning())
        return;
    m_closeTask = m_tasks.start([this, seconds]() -> Task<> {
        co_await m_parts.clock.sleep(fromSeconds(seconds));
        if (m_pointerInside || m_hooks.pointerIsOverPanel() || m_hooks.inputIsInUse())
            co_return;
        collapseIfIdle();
    });
}

void ShelfPresentation::collapseIfIdle()
{
    if (m_interactionDepth != 0)
        return;
    collapse();
    // The pointer may still rest on the panel after closing, and a new dwell would open the tray
    // again at once.
    m_hoverTraySuppressed = m_hooks.pointerIsOverPanel();
}

void ShelfPresentation::collapse()
{
    m_closeTask = TaskHandle();
    m_hoverTask = TaskHandle();
    m_dwellTask = TaskHandle();
    assign(m_trayPeek, std::optional<ShelfTrayPeek>());
    m_pointerOnCompanion = false;
    // Folded before detail and diary are cleared; otherwise the menu bar page could be reported
    // visible for a moment while the tray closes. The active screen is kept, unlike in stop().
    setExpanded(false);
    setWidgetDetail(std::nullopt);
    setCompanionDiaryOpen(false);
    setHovering(false);
    m_pointerInside = false;
    m_hooks.presentationChanged();
}

void ShelfPresentation::retargetExpandedTray(ShelfScreenId screen)
{
    if (!m_expanded || m_activeScreen == screen)
        return;
    assign(m_activeScreen, std::optional(screen));
    m_hooks.presentationChanged();
}

void ShelfPresentation::selectPage(ShelfDefaultPage page)
{
    // lastUsed stands for another page and must not become the current or remembered one.
    if (page == ShelfDefaultPage::lastUsed)
        return;
    setPage(page);
    setWidgetDetail(std::nullopt);
    setCompanionDiaryOpen(false);
    m_lastPage = page;
    m_hooks.clearError();
}

void ShelfPresentation::openWidgetDetail(ShelfActivityKind kind)
{
    if (!m_expanded)
        return;
    // Set before the diary closes, so that the menu bar page beneath stays covered throughout.
    setWidgetDetail(kind);
    setCompanionDiaryOpen(false);
}

// Interactions nest: after two begins and one end the depth is 1, and collapseIfIdle() still
// refuses. The last end starts a fresh auto-hide delay, and surplus ends cannot push the depth
// below zero.
void ShelfPresentation::setExternalInteraction(bool active)
{
    if (active) {
        ++m_interactionDepth;
        m_closeTask = TaskHandle();
        return;
    }
    m_interactionDepth = std::max(m_interactionDepth - 1, 0);
    if (m_interactionDepth == 0)
        scheduleClose(m_hooks.preferences().display.autoHideDelay);
}

void ShelfPresentation::setHoverTraySuppressed(bool suppressed)
{
    m_hoverTraySuppressed = suppressed;
}

void ShelfPresentation::suppressHoverTray()
{
    m_hoverTraySuppressed = true;
    m_dwellTask = TaskHandle();
}

// Runs after each setter that can affect the answer and calls the hook only when it changes. In
// the overview the page counts as visible whatever page, detail or diary is set; otherwise it must
// be the selected page with neither of them open.
void ShelfPresentation::updateMenuBarPageVisibility()
{
    bool visible = !m_companionDiaryOpen && !m_widgetDetail;
    if (m_expanded) {
        if (m_hooks.trayShowsOverview()) {
            if (m_menuBarPageVisible)
                return;
            visible = true;
        } else {
            visible = visible && m_page == ShelfDefaultPage::menuBar;
            if (visible == m_menuBarPageVisible)
                return;
        }
    } else {
        if (!m_menuBarPageVisible)
            return;
        visible = false;
    }
    m_menuBarPageVisible = visible;
    m_hooks.menuBarPageVisibilityChanged(visible);
}

void ShelfPresentation::haptic()
{
    if (!m_hooks.preferences().display.hapticsEnabled)
        return;
    const Instant now = m_parts.clock.now();
    // Feedback closer than hapticSpacing to the last one is dropped, not delayed, and does not
    // extend the spacing.
    if (m_lastHapticAt && now - *m_lastHapticAt < hapticSpacing)
        return;
    m_lastHapticAt = now;
    m_parts.haptics.perform(ShelfHaptics::Pattern::alignment);
}

// Beyond what collapse() clears, this forgets the active screen and open interactions, so a later
// start is not held open by an old one. The page and last page survive, and the
// presentationChanged hook is not called.
void ShelfPresentation::stop()
{
    m_closeTask = TaskHandle();
    m_hoverTask = TaskHandle();
    m_dwellTask = TaskHandle();
    m_hoverTraySuppressed = false;
    m_pointerOnCompanion = false;
    assign(m_trayPeek, std::optional<ShelfTrayPeek>());
    setExpanded(false);
    setWidgetDetail(std::nullopt);
    setCompanionDiaryOpen(false);
    setHovering(false);
    m_pointerInside = false;
    assign(m_activeScreen, std::optional<ShelfScreenId>());
    m_interactionDepth = 0;
}

void ShelfPresentation::setExpanded(bool expanded)
{
    assign(m_expanded, expanded);
    updateMenuBarPageVisibility();
}

void ShelfPresentation::setPage(ShelfDefaultPage page)
{
    assign(m_page, page);
    updateMenuBarPageVisibility();
}

void ShelfPresentation::setWidgetDetail(std::optional<ShelfActivityKind> kind)
{
    assign(m_widgetDetail, kind);
    updateMenuBarPageVisibility();
}

void ShelfPresentation::setCompanionDiaryOpen(bool open)
{
    assign(m_companionDiaryOpen, open);
    updateMenuBarPageVisibility();
}

void ShelfPresentation::setHovering(bool hovering)
{
    assign(m_hovering, hovering);
}

} // namespace Pellmora

#include "moc_ShelfPresentation.cpp"
