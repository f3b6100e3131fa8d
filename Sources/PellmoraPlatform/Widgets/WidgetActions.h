#pragma once

#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraPlatform/Widgets/WidgetActing.h>

namespace Pellmora {

class Clock;
class X11Connection;

/// Carries out actions on the real desktop. What this desktop can't do is a failure, never a silent success.
class WidgetActions final : public WidgetActing {
public:
    WidgetActions(Clock& clock, const DesktopFacilities& desktop, X11Connection& x11);

    Task<Answer> perform(WidgetNodeType type) override;
    Answer open(const QString& target, bool asURL) override;
    Answer press(const KeyShortcut& shortcut) override;

    /// A player that is not running is neither started nor reported. Apple Music stands for the desktop's own player:
    /// without a client of that service, it is whichever other player is playing.
    Task<Answer> music(MusicSettings settings) override;

private:
    Task<> setDarkMode(bool dark);
    Task<> lockSession();
    Task<bool> comesTrue(std::function<bool()> condition);

    Clock& m_clock;
    DesktopFacilities m_desktop;
    X11Connection& m_x11;
};

} // namespace Pellmora
