#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>
#include <QStringList>

namespace Pellmora {

class AppDocument;
class Arrangement;
class Clock;
class DiscoveryModel;
class GlobalHotkeyService;
class InputState;
class MenuBarSearchPanel;
class MenuCover;
class RevealModel;
class SectionCommands;
class SectionModel;
class StatusItemActions;

/// The global shortcuts as the program uses them: registering those in force, changing one, and what each of them does.
class HotkeyCommands final : public QObject {
    Q_OBJECT

public:
    /// What the shortcuts do, and what they are registered with.
    struct Parts {
        AppDocument& document;
        const SectionModel& sections;
        SectionCommands& sectionCommands;
        RevealModel& reveal;
        MenuCover& menuCover;
        StatusItemActions& statusActions;
        MenuBarSearchPanel& search;
        Arrangement& arrangement;
        const DiscoveryModel& discovery;
        const InputState& input;
        GlobalHotkeyService& service;
        Clock& clock;
    };

    explicit HotkeyCommands(Parts parts);
    ~HotkeyCommands();

    /// Registers the shortcuts in force. It may be called again, to retry those that failed.
    void start();
    void stop();
    [[nodiscard]] bool hotkeysStarted() const { return m_started; }

    /// Follows a configuration that was read again.
    void refresh();

    /// Runs `save` between the two phases of moving to other bindings, so that neither happens if the new combinations
    /// are taken or the save throws. Once the save is done nothing throws, and `hotkeyError` holds what went wrong.
    /// True unless that happened.
    bool changeAround(const HotkeyBindings& from, const HotkeyBindings& to, const std::function<void()>& save);

    [[nodiscard]] const std::optional<QString>& hotkeyError() const { return m_error; }
    [[nodiscard]] const QStringList& hotkeyCleanupErrors() const { return m_cleanupErrors; }
    [[nodiscard]] QString hotkeyStatus(HotkeyAction action) const;

    /// Binds or unbinds an action. Returns the sentence of a refusal.
    std::optional<QString> setShortcut(const std::optional<KeyShortcut>& shortcut, HotkeyAction action);

    /// No shortcut acts while one is being recorded, nor afterwards until its keys are released.
    void setShortcutRecording(bool isRecording);

Q_SIGNALS:
    /// The error, or the status of a shortcut, may have changed.
    void changed();

private:
    void refreshStatus(std::optional<QString> failure = {});
    Task<> resumeWhenInputIsIdle();
    [[nodiscard]] bool actsOnShortcuts() const;
    void pressed(HotkeyAction action);
    [[nodiscard]] bool opensPanel(HotkeyAction action) const;
    Task<> performAfterReading(HotkeyAction action);
    void perform(HotkeyAction action);
    void toggleHidden();
    void toggleSearch();

    Parts m_parts;
    GlobalHotkeyService& m_service;
    bool m_started = false;
    bool m_recording = false;
    bool m_searchWasOpen = false; ///< When the last shortcut went down.
    std::optional<QString> m_error;
    QStringList m_cleanupErrors;
    TaskHandle m_resume;
    TaskHandle m_waitingAction;
    TaskScope m_tasks;
};

} // namespace Pellmora
