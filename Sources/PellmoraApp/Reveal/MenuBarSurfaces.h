#pragma once

#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>
#include <QString>

#include <optional>

namespace Pellmora {

class AppDocument;
class ArrangingNotice;
class Clock;
class CommandDrag;
class InactiveMenuBarHiding;
class ItemOpener;
class MenuBarAppearanceOverlay;
class MenuCover;
class RevealModel;
class RunningApplications;
class Screens;
class SectionCommands;
class SectionModel;
class StatusItemActions;
class TemporaryPlacement;
class TemporaryShows;
class TriggerShows;
class WindowList;

/// Keeps what Pellmora shows and watches on the menu bar in step with the screens, the frontmost application and the
/// preferences, and takes all of it away at the end.
class MenuBarSurfaces final : public QObject {
    Q_OBJECT

public:
    /// What it keeps in step, and what it takes away.
    struct Parts {
        const AppDocument& document;
        RevealModel& reveal;
        const SectionModel& sections;
        SectionCommands& sectionCommands;
        StatusItemActions& statusActions;
        MenuCover& menuCover;
        CommandDrag& commandDrag;
        MenuBarAppearanceOverlay& appearanceOverlay;
        ArrangingNotice& arrangingNotice;
        ItemOpener& itemOpener;
        TemporaryPlacement& temporaryPlacement;
        TriggerShows& triggerShows;
        TemporaryShows& temporaryShows;
        InactiveMenuBarHiding& inactiveHiding;
        const Screens& screens;
        const RunningApplications& applications;
        const WindowList& windows;
        Clock& clock;
    };

    /// The time that an application which has come to the front gets to put its menus up.
    static constexpr auto overflowCheckDelay = 300ms;
    static constexpr auto openMenuSampleAge = 250ms;

    explicit MenuBarSurfaces(Parts parts);

    void applyInactiveHiding();
    /// Why hiding on inactive menu bars has no effect.
    [[nodiscard]] const std::optional<QString>& inactiveHidingNote() const { return m_inactiveHidingNote; }

    void applicationActivated(std::int32_t processID);
    void showHiddenIfWideScreen();
    void collapseForBarModeChange();

    void activateMenuBarGestures();
    void deactivateMenuBarGestures();
    /// Gives the reveal model the preferences in force.
    void applyGestures();
    [[nodiscard]] bool gesturesStarted() const { return m_gesturesStarted; }
    [[nodiscard]] bool menuMayBeOpenForRehide();

    /// Removes the panels, the overlays and the cover of the application menus.
    void dismissSurfaces();
    /// Also ends all work that would bring any of them back.
    void releaseMenuBarSurfaces();

Q_SIGNALS:
    /// The note on hiding on inactive menu bars has changed.
    void changed();

private:
    struct OpenMenuSample {
        bool mayBeOpen = false;
        Instant takenAt;
    };

    Task<> enableInactiveHiding();
    void setInactiveHidingNote(std::optional<QString> note);
    Task<> checkOverflowLater();

    Parts m_parts;
    std::optional<QString> m_inactiveHidingNote;
    bool m_gesturesStarted = false;
    std::optional<OpenMenuSample> m_openMenuSample;
    TaskHandle m_inactiveHiding;
    TaskHandle m_overflowCheck;
    TaskScope m_tasks;
};

} // namespace Pellmora
