#pragma once

#include <PellmoraApp/Preview/PreviewScenario.h>
#include <PellmoraCore/Configuration/Configuration.h>

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace Pellmora {

struct AppDependencies;
struct AppParts;
struct DesktopFacilities;
struct MenuBarFacilities;

class Admission;
class AdvancedSwitches;
class AppReset;
class Arrangement;
class ArrangingNotice;
class Clock;
class CommandDrag;
class CustomIcon;
class Defaults;
class DiscoveryModel;
class FirstRun;
class GroupBar;
class HotkeyCommands;
class InputReleaseWaiter;
class InterfacePreview;
class ItemBindings;
class ItemGroups;
class ItemOpener;
class ItemRelocation;
class ItemSpacing;
class LaunchAtLogin;
class LayoutEditing;
class LayoutHistoryModel;
class LayoutMirror;
class LayoutModel;
class LayoutWriteBack;
class MenuBarAppearanceOverlay;
class MenuBarImageModel;
class MenuBarItemClicker;
class MenuBarOwnership;
class MenuBarReindexer;
class MenuBarSearchPanel;
class MenuBarStartup;
class MenuBarSurfaces;
class MenuCover;
class MovementModel;
class NativeLayoutDriver;
class NativeSectionDriver;
class Palette;
class PaletteStatusHosting;
class PowerState;
class PreferenceTree;
class PresetCommands;
class PresetLibrary;
class RevealModel;
class RevealSettling;
class SecondaryBar;
class SectionCommands;
class SectionModel;
class SettingsNavigation;
class SettingsTransfer;
class ShownItemsSwapper;
class StatusItemActions;
class SystemLoadMonitor;
class TemporaryPlacement;
class TemporaryShows;
class TriggerModel;
class TriggerShows;
class WidgetCommands;
class WidgetStatusHosting;

/// The hub of the program. It holds the configuration, the one transaction that changes it and the sentences that tell
/// the user how things went, and it owns every other model. Sub-models never see it and are joined by hooks; features
/// hold a reference to it and use only what is public here and on their siblings.
///
/// Building it reads the configuration, and shows and starts nothing.
class AppModel : public QObject {
    Q_OBJECT

public:
    /// Turns the sentence of a failed commit into the one to show.
    using FailureWording = std::function<QString(const QString&)>;

    explicit AppModel(const AppDependencies& dependencies);
    ~AppModel() override;

    // The world.

    [[nodiscard]] const AppDependencies& dependencies() const { return *m_dependencies; }
    [[nodiscard]] Clock& clock() const;
    [[nodiscard]] Defaults& defaults() const;
    [[nodiscard]] const DesktopFacilities& desktop() const;
    [[nodiscard]] const MenuBarFacilities& menuBar() const;
    [[nodiscard]] const QString& supportFolder() const;
    [[nodiscard]] bool createsBoundariesOnLaunch() const;

    // The configuration.

    /// What pages and editors show and change: the preview's copy during the preview, else the draft.
    [[nodiscard]] const Configuration& configuration() const { return m_isPreview ? m_previewDraft : m_draft; }
    [[nodiscard]] const Configuration& draft() const { return m_draft; }
    [[nodiscard]] const Configuration& previewDraft() const { return m_previewDraft; }

    /// The document as it is on disk, if there is one.
    [[nodiscard]] const std::optional<Configuration>& saved() const { return m_saved; }

    /// The saved document, or the default one while there is none.
    [[nodiscard]] const Configuration& baseline() const;

    /// The preferences in force. An edit takes effect only once it is saved.
    [[nodiscard]] const AppPreferences& appliedPreferences() const { return baseline().preferences; }

    /// Saves and applies an edit, or takes it into the preview's copy. An edit that is refused or cannot be written is
    /// put back, and `errorMessage` says why. True when the edit stands.
    bool commit(Configuration configuration, const FailureWording& failure = {});

    /// For edits that are shown at once and saved a moment later, by `persist`.
    void setDraft(Configuration configuration);
    bool persist(const FailureWording& failure = {});

    /// Commits a change of the preferences, unless editing is blocked.
    bool editPreferences(const std::function<void(AppPreferences&)>& edit);

    /// Any preference by its stored path, such as "reveal.hoverDelay". See `PreferenceTree` for the values.
    [[nodiscard]] QVariant preference(QStringView path) const;
    bool setPreference(QStringView path, const QVariant& value);

    void reloadConfiguration();

    /// An operation on the menu bar is running, so the configuration must hold still.
    [[nodiscard]] bool editingBlocked() const;
    [[nodiscard]] std::optional<QString> preferenceEditingBlockedReason() const;

    // What the user is told. All of it is translated already.

    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    void setMessage(std::optional<QString> sentence);
    void setErrorMessage(std::optional<QString> sentence);

    /// Why the document could not be read. While it is set, nothing is saved.
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }

    /// Sets the error message, and has it shown at the status item too.
    void refuse(const QString& sentence);

    // The interface preview.

    [[nodiscard]] bool isPreview() const { return m_isPreview; }
    [[nodiscard]] PreviewScenario scenario() const { return m_scenario; }
    void setScenario(PreviewScenario scenario);

    /// Sets the flag and no more. `preview().setPreview` is the switch.
    void assignPreview(bool isPreview);

    /// How a feature tells the hub's observers that something it publishes has changed.
    void announceChange() { Q_EMIT changed(); }

    // Sub-models and drivers.

    [[nodiscard]] DiscoveryModel& discovery() const;
    [[nodiscard]] SectionModel& sections() const;
    [[nodiscard]] LayoutModel& layout() const;
    [[nodiscard]] MovementModel& movement() const;
    [[nodiscard]] RevealModel& reveal() const;
    [[nodiscard]] MenuBarImageModel& menuBarImages() const;
    [[nodiscard]] MenuBarReindexer& reindexer() const;
    [[nodiscard]] SystemLoadMonitor& systemLoad() const;
    [[nodiscard]] ShownItemsSwapper& swapper() const;
    [[nodiscard]] TemporaryShows& temporaryShows() const;
    [[nodiscard]] InputReleaseWaiter& openWaiter() const;
    [[nodiscard]] LayoutHistoryModel& layoutHistory() const;
    [[nodiscard]] ArrangingNotice& arrangingNotice() const;
    [[nodiscard]] MenuBarAppearanceOverlay& appearanceOverlay() const;
    [[nodiscard]] SettingsNavigation& navigation() const;
    [[nodiscard]] NativeSectionDriver& sectionDriver() const;
    [[nodiscard]] NativeLayoutDriver& layoutDriver() const;
    [[nodiscard]] MenuBarItemClicker& itemClicker() const;
    [[nodiscard]] MenuBarOwnership& menuBarOwnership() const;
    [[nodiscard]] PaletteStatusHosting& paletteHost() const;
    [[nodiscard]] WidgetStatusHosting& widgetHost() const;

    // Features: the saved layout and the live one.

    [[nodiscard]] Admission& admission() const;
    [[nodiscard]] ItemBindings& bindings() const;
    [[nodiscard]] LayoutMirror& mirror() const;
    [[nodiscard]] MenuBarStartup& startup() const;
    [[nodiscard]] Arrangement& arrangement() const;
    [[nodiscard]] ItemRelocation& relocation() const;
    [[nodiscard]] LayoutWriteBack& writeBack() const;
    [[nodiscard]] LayoutEditing& editor() const;
    [[nodiscard]] Palette& palette() const;
    [[nodiscard]] ItemGroups& groups() const;
    [[nodiscard]] GroupBar& groupBar() const;

    // Features: revealing.

    [[nodiscard]] SectionCommands& sectionCommands() const;
    [[nodiscard]] StatusItemActions& statusActions() const;
    [[nodiscard]] HotkeyCommands& hotkeys() const;
    [[nodiscard]] CommandDrag& commandDrag() const;
    [[nodiscard]] RevealSettling& revealSettling() const;
    [[nodiscard]] MenuCover& menuCover() const;
    [[nodiscard]] MenuBarSurfaces& surfaces() const;
    [[nodiscard]] SecondaryBar& secondaryBar() const;
    [[nodiscard]] MenuBarSearchPanel& search() const;
    [[nodiscard]] ItemOpener& itemOpener() const;
    [[nodiscard]] TemporaryPlacement& temporaryPlacement() const;
    [[nodiscard]] WidgetCommands& widgets() const;

    // Features: presets and triggers.

    [[nodiscard]] PresetCommands& presets() const;
    [[nodiscard]] PresetLibrary& presetLibrary() const;
    [[nodiscard]] TriggerModel& triggers() const;
    [[nodiscard]] TriggerShows& triggerShows() const;

    // Features: settings.

    [[nodiscard]] AdvancedSwitches& advanced() const;
    [[nodiscard]] CustomIcon& customIcon() const;
    [[nodiscard]] ItemSpacing& spacing() const;
    [[nodiscard]] LaunchAtLogin& launchAtLogin() const;
    [[nodiscard]] PowerState& power() const;
    [[nodiscard]] SettingsTransfer& settingsTransfer() const;
    [[nodiscard]] AppReset& reset() const;
    [[nodiscard]] FirstRun& firstRun() const;
    [[nodiscard]] InterfacePreview& preview() const;

Q_SIGNALS:
    /// Anything that the hub, a feature or an operation model publishes has changed.
    void changed();

    /// A save or a reload has put new preferences in force.
    void preferencesApplied(const Pellmora::AppPreferences& previous);

    /// What the draft held beyond the saved document is gone: it was refused, or the file was read again.
    void draftDiscarded();

    /// A refusal that answers a shortcut or a click, and so belongs beside the status item.
    void openRefused(const QString& sentence);

    // Windows that only the shell can open.
    void onboardingRequested();
    void permissionsRequested();
    void feedbackRequested();

    /// Asks the shell for the guarded quit.
    void quitRequested();

private:
    struct DeleteParts {
        void operator()(AppParts* parts) const;
    };

    void createParts();
    [[nodiscard]] std::optional<QString> refusal() const;
    void save();
    bool revert(const QString& sentence);
    bool load();
    void configurationChanged();

    template <typename T>
    void publish(T& field, T value);

    const std::unique_ptr<const AppDependencies> m_dependencies;
    std::optional<Configuration> m_saved;
    Configuration m_draft;
    Configuration m_previewDraft;
    mutable std::unique_ptr<const PreferenceTree> m_preferenceTree; ///< Of `configuration()`, built on demand.
    std::optional<QString> m_message;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_loadError;
    bool m_isPreview = false;
    PreviewScenario m_scenario = PreviewScenario::ready;
    std::unique_ptr<AppParts, DeleteParts> m_parts;
};

} // namespace Pellmora
