#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

class Accessibility;
class AppDocument;
class Clock;
class LayoutMirror;
class MenuBarImageModel;
class MenuBarOwnership;
class RevealSettling;
class RunningApplications;
class Screens;

/// Takes the menu bar from the frontmost application, so that its menus stop covering status items: by itself while
/// revealed items run into them, or for as long as the user asks. The user's cover outlasts a reveal's.
class MenuCover {
public:
    /// What it measures and whom it asks for the menu bar.
    struct Parts {
        AppDocument& document;
        const RevealSettling& settling;
        MenuBarImageModel& images;
        const LayoutMirror& mirror;
        MenuBarOwnership& ownership;
        const Accessibility& accessibility;
        const Screens& screens;
        const RunningApplications& applications;
        Clock& clock;
    };

    explicit MenuCover(Parts parts);

    [[nodiscard]] bool revealCoveredMenus() const { return m_coveredForReveal; }
    [[nodiscard]] bool applicationMenusCovered() const { return m_coveredByUser; }

    Task<> coverMenusIfNeeded();
    /// Ends the cover of a reveal, if there is one.
    void endRevealCover(bool reactivatingPrevious);
    /// Another application became frontmost.
    void otherApplicationActivated();

    /// The user's hotkey.
    void toggleApplicationMenus();
    /// Ends both covers and brings the previous application back.
    void release();

private:
    [[nodiscard]] bool mayCover() const;
    [[nodiscard]] bool itemsReachMenus() const;
    [[nodiscard]] bool ownsMenuBar() const;

    Parts m_parts;
    bool m_coveredForReveal = false;
    bool m_coveredByUser = false;
};

} // namespace Pellmora
