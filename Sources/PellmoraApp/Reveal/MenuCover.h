#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

class AppModel;

/// Takes the menu bar from the frontmost application, so that its menus stop covering status items: by itself while
/// revealed items run into them, or for as long as the user asks. The user's cover outlasts a reveal's.
class MenuCover {
public:
    explicit MenuCover(AppModel& model);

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

    AppModel& m_model;
    bool m_coveredForReveal = false;
    bool m_coveredByUser = false;
};

} // namespace Pellmora
