#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>
#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class AppDocument;
class HotkeyCommands;
class LayoutModel;
class MovementModel;
class SectionModel;
class SettingsNavigation;

/// The recording of one global shortcut at a time, as `ShortcutRecordingSheet` shows it. No shortcut acts meanwhile.
/// It ends by itself when its page is left, the preview begins or ends, or editing is blocked.
class ShortcutRecording final : public Presenter {
    Q_OBJECT

public:
    /// What it records for, and what would end a recording. An operation on the menu bar blocks editing.
    struct Parts {
        HotkeyCommands& hotkeys;
        const SettingsNavigation& navigation;
        const LayoutModel& layout;
        const SectionModel& sections;
        const MovementModel& movement;
    };

    ShortcutRecording(const AppDocument& document, Parts parts);
    ~ShortcutRecording() override;

    [[nodiscard]] ViewRecord describe() const override;

    /// The title is a source text.
    void begin(HotkeyAction action, const QString& title);
    /// Saves the combination and ends, or shows why not and goes on.
    Q_INVOKABLE void apply(int keyCode, int modifiers, const QString& displayKey);
    Q_INVOKABLE void end();

private:
    struct Request {
        HotkeyAction action;
        QString title;
        SettingsPage page;
        bool isPreview = false;
        std::optional<KeyShortcut> previous;
        QString refusal;
    };

    void endIfOvertaken();

    const AppDocument& m_document;
    Parts m_parts;
    std::optional<Request> m_request;
};

} // namespace Pellmora
