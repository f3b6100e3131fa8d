#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>
#include <PellmoraApp/StatusItem/StatusSummary.h>
#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraFoundation/Hook.h>

#include <QMenu>

#include <functional>

namespace Pellmora {

/// What the status item asks of the shell, which owns the windows, the updater and the way out.
struct ShellCommands {
    struct Updates {
        Hook<void()> check;
        Hook<bool()> canCheck;
    };

    Hook<void()> showSettings;
    Hook<void()> showOnboarding;
    Hook<void()> showPermissions;
    Hook<void()> showFeedback;
    Hook<bool()> isSettingsVisible;
    /// Absent without a working updater, and then the menu has no entry for it.
    std::optional<Updates> updates;
    Hook<void()> quit;
};

class Admission;
class AppDocument;
class Arrangement;
class DiscoveryModel;
class GlobalHotkeyService;
class InterfacePreview;
class LayoutModel;
class MovementModel;
class PresetCommands;
class PresetLibrary;
class RevealModel;
class SectionCommands;
class SectionModel;
class SettingsNavigation;
class StatusItemActions;
class SystemLoadMonitor;

/// The menu of our status item. It is filled anew for each opening, so it keeps no state of its own.
class StatusItemMenu final : public QMenu {
public:
    /// What the menu tells of and does.
    struct Parts {
        AppDocument& document;
        StatusItemActions& actions;
        SectionModel& sections;
        SectionCommands& sectionCommands;
        RevealModel& reveal;
        LayoutModel& layout;
        MovementModel& movement;
        const DiscoveryModel& discovery;
        Admission& admission;
        Arrangement& arrangement;
        const SystemLoadMonitor& systemLoad;
        const PresetLibrary& presetLibrary;
        PresetCommands& presets;
        SettingsNavigation& navigation;
        InterfacePreview& preview;
        const GlobalHotkeyService& hotkeyService;

        [[nodiscard]] StatusSummary::Sources summarySources() const
        {
            return {document, discovery, admission, systemLoad, layout};
        }
    };

    /// `toggleSection` does what a plain click on the icon does.
    StatusItemMenu(Parts parts, const ShellCommands& shell, Hook<void()> toggleSection);

    /// A note takes the place of the status line.
    void fill(const std::optional<QString>& note);

    void showSettings(SettingsPage page) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString title; ///< Translated.
        QString symbol{};
        QKeySequence key{};
        bool enabled = true;
    };

    [[nodiscard]] bool triggerEntryFor(const QKeyEvent& event);

    void add(const Entry& entry, std::function<void()> perform) { addTo(*this, entry, std::move(perform)); }
    QAction* addTo(QMenu& menu, const Entry& entry, std::function<void()> perform);
    void addWindowEntries();
    void addSearchEntry();
    void addArrangeEntry(bool busy);
    void addSectionEntries();
    void addPresetEntries();
    void addAppearanceEntry();
    void addStatusLine(const StatusSummary& summary, const std::optional<QString>& note);
    void addPauseEntry(bool paused);

    [[nodiscard]] bool hiddenItemsAreShown() const;
    [[nodiscard]] HotkeyBindings registeredShortcuts() const;
    [[nodiscard]] QString hotkeyHint(HotkeyAction action) const;
    /// None when a global shortcut has the same keys.
    [[nodiscard]] QKeySequence menuKey(Qt::Key key, quint16 keyCode) const;

    void cancelOperations();
    void showAllSections();
    void statusLineClicked();

    Parts m_parts;
    const ShellCommands& m_shell;
    Hook<void()> m_toggleSection;
    QMenu m_presets{this};
};

} // namespace Pellmora
