#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class ArrangingNoticePanel;
class DesktopTheme;
class Screens;

/// Tells the user, in a panel at the top right, that a click would stop the arrangement under way. It stays for the
/// whole arrangement, for at least four seconds, and for as long as the pointer rests on it.
class ArrangingNotice {
public:
    static constexpr auto minimumStay = 4s;

    ArrangingNotice(Clock& clock, const Screens& screens, const DesktopTheme& theme);
    ~ArrangingNotice();

    /// `onDisable` is called when the user asks never to see the notice again.
    void show(std::function<void()> onDisable);
    /// The arrangement has ended.
    void finish();
    void dismiss();

    [[nodiscard]] bool isShown() const { return m_shownAt.has_value(); }
    /// Exists from `show` until the notice has faded out.
    [[nodiscard]] ArrangingNoticePanel* panel() const { return m_panel.get(); }

private:
    void createPanel();
    void scheduleHide();
    Task<> hideWhenDue();
    Task<> disable();
    Task<> fade(double target);

    Clock& m_clock;
    const Screens& m_screens;
    const DesktopTheme& m_theme;
    std::unique_ptr<ArrangingNoticePanel> m_panel;
    std::function<void()> m_onDisable;
    std::optional<Instant> m_shownAt;
    bool m_finished = false;
    TaskHandle m_fading;
    TaskHandle m_hiding;
    TaskScope m_tasks;
};

} // namespace Pellmora
