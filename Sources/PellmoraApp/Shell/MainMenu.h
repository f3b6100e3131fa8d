#pragma once

#include <PellmoraFoundation/Hook.h>

#include <QMenu>

#include <optional>

namespace Pellmora {

class StatusBar;

/// The menus that the bar shows while Pellmora is the application in front, in the language of the moment.
/// Their key equivalents work in all of our windows.
class MainMenu final : public QObject {
public:
    struct Commands {
        Hook<void()> showAbout;
        std::optional<Hook<void()>> checkForUpdates; ///< None when there is no updater.
        Hook<void()> showFeedback;
        Hook<void()> showSettings;
        Hook<void()> quit;
    };

    MainMenu(StatusBar& bar, const Commands& commands);

private:
    void fillApplicationMenu(const Commands& commands);
    void fillEditMenu();
    void fillWindowMenu();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMenu m_application;
    QMenu m_edit;
    QMenu m_window;
};

} // namespace Pellmora
