#pragma once

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Input/EventHub.h>

namespace Pellmora {

class InstalledApplications;
class Screens;
class X11ActiveWindow;
class X11Connection;

/// Learns the running applications from the window manager's list of windows.
class X11RunningApplications final : public RunningApplications {
public:
    struct Sources {
        X11Connection& x11;
        const X11ActiveWindow& activeWindow;
        const InstalledApplications& installed;
        const Screens& screens;
        EventHub& events;
    };

    explicit X11RunningApplications(const Sources& sources);

    bool activate(std::int32_t processID) override;

private:
    [[nodiscard]] DesktopApplication describe(std::int32_t processID, const QStringList& windowClasses) override;

    void refreshWindows();
    void refreshFrontmost();
    void comeForwardWithoutWindow();
    [[nodiscard]] std::int32_t ownerOf(std::uint32_t window) const;
    [[nodiscard]] std::optional<std::uint32_t> topWindowOf(std::int32_t processID) const;

    Sources m_sources;
    QHash<std::uint32_t, std::int32_t> m_owners; // By window; 0 for a window that stands for no application.
    std::unique_ptr<EventTap> m_returnToWork;
};

} // namespace Pellmora
