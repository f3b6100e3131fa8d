#pragma once

#include <PellmoraDesktop/Applications/DesktopApplication.h>
#include <PellmoraDesktop/Tray/RemoteTrayItem.h>

#include <memory>

namespace Pellmora {

class RemoteTrayMenu;
class RunningApplications;
class StatusBar;
class TrayMenu;
struct TrayMenuEntry;
struct TrayRegistration;

/// A tray item's presence on the menu bar: it enters when the program first answers, and turns clicks into the
/// program's actions and menu.
class HostedTrayItem : public QObject {
public:
    struct Dependencies {
        QDBusConnection bus;
        StatusBar& bar;
        RunningApplications& applications;
        Clock& clock;
    };

    HostedTrayItem(const TrayRegistration& registration, Dependencies dependencies);
    ~HostedTrayItem() override;

private:
    void enterBar();
    void update();
    [[nodiscard]] StatusImage image() const;

    [[nodiscard]] bool wantsMenu(Qt::MouseButton button) const;
    void press(const StatusItemClick& click);
    void release(const StatusItemClick& click);

    void openMenu();
    void showEntries(const TrayMenuEntry& root);
    void abandonMenu();
    void discardMenu();

    Dependencies m_dependencies;
    std::int32_t m_processID;
    RemoteTrayItem m_remote;
    DesktopApplication m_application;
    std::unique_ptr<StatusItem> m_item;

    // Set while the menu is expected or open.
    TrayMenu* m_menu = nullptr;
    RemoteTrayMenu* m_remoteMenu = nullptr;
};

} // namespace Pellmora
