#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class Screens;
class ViewEngine;
class ViewPanel;

/// Tells the user, in a panel at the top right, that a click would stop the arrangement under way. It stays for the
/// whole arrangement, for at least four seconds, and for as long as the pointer rests on it.
class ArrangingNotice final : public Presenter {
    Q_OBJECT

public:
    static constexpr auto minimumStay = 4s;
    static constexpr auto fadeDuration = 400ms;

    ArrangingNotice(Clock& clock, const Screens& screens, ViewEngine& views);
    ~ArrangingNotice() override;

    /// `onDisable` is called when the user asks never to see the notice again.
    void show(std::function<void()> onDisable);
    /// The arrangement has ended.
    void finish();
    void dismiss();

    [[nodiscard]] bool isShown() const { return m_shownAt.has_value(); }
    /// Exists from `show` until the notice has faded out.
    [[nodiscard]] ViewPanel* panel() const { return m_panel.get(); }

    [[nodiscard]] ViewRecord describe() const override;
    Q_INVOKABLE void setHovering(bool hovering);
    Q_INVOKABLE void disable();

private:
    void scheduleHide();
    Task<> hideAt(Instant deadline);
    Task<> fade(double target);
    Task<> turnOff();

    Clock& m_clock;
    const Screens& m_screens;
    ViewEngine& m_views;
    std::function<void()> m_onDisable;
    std::optional<Instant> m_shownAt;
    bool m_finished = false;
    bool m_hovering = false;
    std::unique_ptr<ViewPanel> m_panel;
    TaskHandle m_fadingIn;
    TaskHandle m_hiding;
    TaskScope m_tasks;
};

} // namespace Pellmora
