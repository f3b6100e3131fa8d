/*
 * Lets the rest of the program read and change one configuration and reach every part through a
 * single object. Three copies stand behind it: the one last saved, the draft being edited and the
 * preview's own draft, and `configuration()` picks between the two drafts by the preview flag.
 * Writers go through `commit`, `editPreferences` or `setPreference`, and learn from the result
 * whether the change stood. The accessors for parts lead into one private object that the
 * constructor builds, so they can be used once that object is in place.
 */
#pragma once

#include <PellmoraApp/Hub/AppDocument.h>

#include <functional>
#include <memory>

namespace Pellmora {

// Names are enough here, because the accessors return references and the parts sit behind a
// pointer. Code that uses a part includes that part's own header, and a change to a feature does
// not rebuild every user of the hub.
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
class ShelfBridge;
class ShownItemsSwapper;
class StatusItemActions;
class SystemLoadMonitor;
class TemporaryPlacement;
class TemporaryShows;
class TriggerModel;
class TriggerShows;
class WidgetCommands;
class WidgetStatusHosting;
class WindowRequests;

/// The hub of the program. It holds the configuration, the one transaction that changes it and the sentences that tell
/// the user how things went, and it owns every other part. Parts never see it: each is given the document, the
/// siblings and the services that it uses, and calls out through hooks given at construction.
///
/// Building it reads the configuration, and shows and starts nothing.
class AppModel final : public AppDocument {
    Q_OBJECT

public:
    using AppDocument::commit;
    using AppDocument::persist;

    // Copies the structure of dependencies, so the caller's may go away. The services it refers
    // to, such as the clock, must outlive the model.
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

    [[nodiscard]] const Configuration& configuration() const override { return m_isPreview ? m_previewDraft : m_draft; }
    // Stays the real draft during the preview, unlike `configuration()`. This is what `persist`
    // compares and writes.
    [[nodiscard]] const Configuration& draft() const override { return m_draft; }
    [[nodiscard]] const Configuration& previewDraft() const { return m_previewDraft; }
    [[nodiscard]] const std::optional<Configuration>& saved() const override { return m_saved; }
    // What was last saved, or a default configuration while nothing is. Callers need no check for
    // an empty value.
    [[nodiscard]] const Configuration& baseline() const override;

    // `failure` turns the reason into the sentence shown to the user; without it a default wording
    // is used.
    bool commit(Configuration configuration, const FailureWording& failure) override;
    void setDraft(Configuration configuration) override;
    // Writes the current draft, whichever way it got there. Returns true as well when there was
    // nothing to write.
    bool persist(const FailureWording& failure) override;
    bool editPreferences(const std::function<void(AppPreferences&)>& edit) override;
    [[nodiscard]] QVariant preference(QStringView path) const override;
    // An error raised for the path or the value becomes the error message and a false result, not
    // an exception.
    bool setPreference(QStringView path, const QVariant& value) override;

    // Drops the unsaved draft if the file can be read. While editing is blocked it returns without
    // a word.
    void reloadConfiguration();

    // True while an operation runs, and in the preview's `working` scenario, which stands for one.
    [[nodiscard]] bool editingBlocked() const override;
    // Wider than `editingBlocked()`: a load error outside the preview gives a reason here, though
    // that one stays false.
    [[nodiscard]] std::optional<QString> preferenceEditingBlockedReason() const override;

    // What the user is told.

    [[nodiscard]] const std::optional<QString>& message() const override { return m_message; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const override { return m_errorMessage; }
    void setMessage(std::optional<QString> sentence) override;
    void setErrorMessage(std::optional<QString> sentence) override;
    // Stays set until a later read succeeds, and `persist` refuses changed drafts for as long as
    // it is.
    [[nodiscard]] const std::optional<QString>& loadError() const override { return m_loadError; }
    void refuse(const QString& sentence) override;

    // The interface preview.

    [[nodiscard]] bool isPreview() const override { return m_isPreview; }
    [[nodiscard]] PreviewScenario scenario() const override { return m_scenario; }
    void setScenario(PreviewScenario scenario);

    /// Sets the flag and no more. `preview().setPreview` is the switch.
    void assignPreview(bool isPreview);

    /// How a feature tells the hub's observers that something it publishes has changed.
    void announceChange() { Q_EMIT changed(); }

    // Sub-models and drivers.

    [[nodiscard]] DiscoveryModel& discovery() const;
    // This accessor and its neighbours are const yet hand out parts that can be changed, since
    // constness stops at the owning pointer. The references hold as long as the model does.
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
    [[nodiscard]] ShelfBridge& shelf() const;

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
    [[nodiscard]] WindowRequests& windowRequests() const;

private:
    // `AppParts` is incomplete in this header, so the default deleter could not destroy it from
    // here. The body stands where the type is complete.
    struct DeleteParts {
        void operator()(AppParts* parts) const;
    };

    void createParts();
    // The sentence that explains why the draft may not be saved, or nothing if it may.
    [[nodiscard]] std::optional<QString> refusal() const;
    // Throws on failure, and is meant to run inside the `try` of `persist`.
    void save();
    // Returns false each time, so a caller can end with `return revert(...)`.
    bool revert(const QString& sentence);
    bool load();
    // To be called after any change to a draft or to the choice between them, or `preference`
    // would answer from a stale tree.
    void configurationChanged();

    // Private and defined in the source file, which holds all of its uses.
    template <typename T>
    void publish(T& field, T value);

    // Declared first, so it is there before the parts that refer to it and goes after them.
    const std::unique_ptr<const AppDependencies> m_dependencies;
    // Empty until a configuration has been read or written.
    std::optional<Configuration> m_saved;
    Configuration m_draft;
    // Starts from the sample configuration and is kept when the preview is left.
    Configuration m_previewDraft;
    mutable std::unique_ptr<const PreferenceTree> m_preferenceTree; ///< Of `configuration()`, built on demand.
    std::optional<QString> m_message;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_loadError;
    bool m_isPreview = false;
    PreviewScenario m_scenario = PreviewScenario::ready;
    // Declared last, so the parts are destroyed while the configuration and the dependencies still
    // exist.
    std::unique_ptr<AppParts, DeleteParts> m_parts;
};

} // namespace Pellmora
